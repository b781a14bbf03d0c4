#include "game/content/readItemData.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "game/content/ContentTable.h"
#include "game/content/CountryKey.h"

namespace {

// Item id, a column for the designer's notes, Chinese, every other language, Japanese. The
// first row written for an id is the one kept.
bool takeRow(const SpreadsheetXml::Row& row, readItemData::Table& table) {
  if (row.cellCount() < 5) return false;
  std::string itemId = row.text(0);
  if (itemId.empty()) return false;
  if (!table.contains(itemId)) table.emplace(std::move(itemId), readItemData::Names{row.text(2), row.text(3), row.text(4)});
  return true;
}

}  // namespace

ED_REGISTER(readItemData, "");
ED_RESET_HOOK([] { readItemData::langhuageDire.clear(); });

// An empty table (never read, or its resource was missing or broken) is read again.
void readItemData::start() {
  if (langhuageDire.empty()) newRead();
}

void readItemData::newRead() {
  ContentTable::readResource(kResource, ContentTable::Header::IsData, langhuageDire, takeRow);
}

void readItemData::readInto(std::string_view name, std::string_view text, Table& table) {
  ContentTable::readText(name, text, ContentTable::Header::IsData, table, takeRow);
}

std::string readItemData::getInfo(std::string_view itemID) {
  auto names = langhuageDire.find(itemID);
  if (names == langhuageDire.end()) return {};
  return names->second[CountryKey::itemColumn()];
}
