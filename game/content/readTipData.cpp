#include "game/content/readTipData.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "game/content/ContentTable.h"
#include "game/content/CountryKey.h"
#include "game/content/TableMessages.h"

namespace {

// Country key, hint set, page, text. A row whose page cell holds nothing is a designer's
// spacer and is passed over.
bool takeRow(const SpreadsheetXml::Row& row, readTipData::Table& table) {
  if (row.hasCell(2) && !row.cellHasData(2)) return true;
  if (row.cellCount() < 4) return false;
  std::string country = row.text(0);
  std::string hintSet = row.text(1);
  std::string page = row.text(2);
  std::string text = row.text(3);
  if (country.empty()) return false;
  table[hintSet][page][country] = std::move(text);
  return true;
}

}  // namespace

ED_REGISTER(readTipData, "");
ED_RESET_HOOK([] { readTipData::langhuageDire.clear(); });

// An empty table (never read, or its resource was missing or broken) is read again.
void readTipData::start() {
  if (langhuageDire.empty()) newRead();
}

void readTipData::newRead() {
  ContentTable::readResource(kResource, ContentTable::Header::PassOver, langhuageDire, takeRow);
}

void readTipData::readInto(std::string_view name, std::string_view text, Table& table) {
  ContentTable::readText(name, text, ContentTable::Header::PassOver, table, takeRow);
}

std::string readTipData::getInfo(int gameID, int Page) {
  std::string country = CountryKey::tipKey();
  std::string hintSet = std::to_string(gameID);
  std::string page = std::to_string(Page);
  auto pages = langhuageDire.find(hintSet);
  if (pages == langhuageDire.end()) {
    TableMessages::noGameId(hintSet);
    return {};
  }
  return TextTable::lookup(pages->second, page, country, TableMessages::noPage);
}
