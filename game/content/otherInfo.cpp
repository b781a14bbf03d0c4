#include "game/content/otherInfo.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "game/content/ContentTable.h"
#include "game/content/CountryKey.h"

namespace {

// Country key first; the id and the text are the row's last two cells, whatever lies between.
bool takeRow(const SpreadsheetXml::Row& row, otherInfo::Table& table) {
  size_t n = row.cellCount();
  if (n < 2) return false;
  std::string country = row.text(0);
  std::string textId = row.text(n - 2);
  std::string text = row.text(n - 1);
  if (country.empty()) return false;
  table[textId][country] = std::move(text);
  return true;
}

}  // namespace

ED_REGISTER(otherInfo, "");
ED_RESET_HOOK([] { otherInfo::langhuageDire.clear(); });

// An empty table (never read, or its resource was missing or broken) is read again.
void otherInfo::awake() {
  if (langhuageDire.empty()) newRead();
}

void otherInfo::newRead() {
  ContentTable::readResource(kResource, ContentTable::Header::PassOver, langhuageDire, takeRow);
}

void otherInfo::readInto(std::string_view name, std::string_view text, Table& table) {
  ContentTable::readText(name, text, ContentTable::Header::PassOver, table, takeRow);
}

std::string otherInfo::getInfo(int gameID) {
  return TextTable::lookup(langhuageDire, std::to_string(gameID), CountryKey::textKey());
}
