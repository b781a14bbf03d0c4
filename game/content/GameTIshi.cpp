#include "game/content/GameTIshi.h"

#include "engine/log/Log.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "game/content/ContentTable.h"
#include "game/content/CountryKey.h"

namespace {

// A row is country key, then either tip id and text (three cells: the designer left the second
// column empty, so it was not written) or an ignored column, tip id and text (four or more).
bool takeRow(const SpreadsheetXml::Row& row, GameTIshi::Table& table) {
  std::string country = row.text(0);
  std::string tipId;
  std::string text;
  if (row.cellCount() == 3) {
    tipId = row.text(1);
    text = row.text(2);
  } else if (row.cellCount() >= 4) {
    tipId = row.text(2);
    text = row.text(3);
    ed::Log::info(text);
  }
  if (country.empty()) return false;
  table[tipId][country] = std::move(text);
  return true;
}

}  // namespace

ED_REGISTER(GameTIshi, "");
ED_RESET_HOOK([] { GameTIshi::langhuageDire.clear(); });

// An empty table (never read, or its resource was missing or broken) is read again.
void GameTIshi::start() {
  if (langhuageDire.empty()) newRead();
}

void GameTIshi::newRead() {
  ContentTable::readResource(kResource, ContentTable::Header::PassOver, langhuageDire, takeRow);
}

void GameTIshi::readInto(std::string_view name, std::string_view text, Table& table) {
  ContentTable::readText(name, text, ContentTable::Header::PassOver, table, takeRow);
}

std::string GameTIshi::getInfo(int gameID) {
  return TextTable::lookup(langhuageDire, std::to_string(gameID), CountryKey::tipKey());
}
