#include "game/content/talkInfos.h"

#include "engine/log/Log.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "game/content/ContentTable.h"
#include "game/content/CountryKey.h"
#include "game/content/TableMessages.h"

namespace {

// Country key, a column for the designer's notes, talk id, then one line per written cell.
bool takeRow(const SpreadsheetXml::Row& row, talkInfos::Table& table) {
  if (row.cellCount() < 3) return false;
  std::string country = row.text(0);
  std::string talkId = row.text(2);
  if (talkId.empty()) return false;
  if (country.empty()) return true;  // the key is the talk id: a row without a country is passed over
  talkInfos::Lines lines;
  for (size_t k = 3; k < row.cellCount(); ++k)
    if (row.cellHasData(k)) lines.push_back(row.text(k));
  talkInfos::Entry entry;
  entry.emplace(std::move(country), std::move(lines));
  table[talkId].push_back(std::move(entry));
  return true;
}

}  // namespace

ED_REGISTER(talkInfos, "");
ED_RESET_HOOK([] { talkInfos::langhuageDire.clear(); });

// An empty table (never read, or its resource was missing or broken) is read again.
void talkInfos::start() {
  if (langhuageDire.empty()) newRead();
}

void talkInfos::newRead() {
  ContentTable::readResource(kResource, ContentTable::Header::PassOver, langhuageDire, takeRow);
}

void talkInfos::readInto(std::string_view name, std::string_view text, Table& table) {
  ContentTable::readText(name, text, ContentTable::Header::PassOver, table, takeRow);
}

std::optional<talkInfos::Lines> talkInfos::getTalkList(int time) {
  std::string country = CountryKey::textKey();
  std::string talkId = std::to_string(time);
  auto entries = langhuageDire.find(talkId);
  if (entries == langhuageDire.end()) {
    TableMessages::noTalkId(talkId);
    return std::nullopt;
  }
  ed::Log::info("Debug:" + std::to_string(entries->second.size()));
  for (const Entry& entry : entries->second) {
    for (const auto& [key, lines] : entry) {
      if (key == country) {
        ed::Log::info("Debug:" + key + " " + std::to_string(lines.size()) + " lines");
        return lines;
      }
      ed::Log::info("Debug:" + key);
    }
  }
  TableMessages::noCountry(country);
  return std::nullopt;
}
