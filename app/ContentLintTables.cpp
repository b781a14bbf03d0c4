#include "app/ContentLintTables.h"

#include <cstdlib>
#include <utility>

#include "game/content/ContentTable.h"

namespace ed::app {
namespace {

// The country keys of each language as the tables write them; English has two spellings.
struct Language {
  const char* code;
  std::vector<std::string> keys;
};
const std::vector<Language>& languages() {
  static const std::vector<Language> all{{"zh", {"中国"}}, {"ja", {"日本"}}, {"en", {"美国", "USA"}}};
  return all;
}

// Each table is read with the game's own reader for it, so the linter sees what the game sees.
template <class Table>
void read(std::string_view resource, Table& table, void (*readInto)(std::string_view, std::string_view, Table&)) {
  if (auto text = ContentTable::loadResource(resource)) readInto(resource, *text, table);
}

// Languages without a non-empty text among COUNTRY_TEXTS.
std::vector<std::string> missingIn(const TextTable::CountryTexts* countryTexts) {
  std::vector<std::string> missing;
  for (const Language& language : languages()) {
    bool found = false;
    for (const std::string& key : language.keys) {
      auto it = countryTexts ? countryTexts->find(key) : TextTable::CountryTexts::const_iterator{};
      if (countryTexts && it != countryTexts->end() && !it->second.empty()) found = true;
    }
    if (!found) missing.push_back(language.code);
  }
  return missing;
}

std::vector<std::string> everyLanguage() { return missingIn(nullptr); }

}  // namespace

ContentLintTables::ContentLintTables() {
  read(readItemData::kResource, items_, &readItemData::readInto);
  read(talkInfos::kResource, talks_, &talkInfos::readInto);
  read(readTipData::kResource, hints_, &readTipData::readInto);
  read(otherInfo::kResource, otherTexts_, &otherInfo::readInto);
  read(GameTIshi::kResource, tips_, &GameTIshi::readInto);
}

std::vector<std::string> ContentLintTables::itemMissing(const std::string& name) const {
  auto it = items_.find(name);
  if (it == items_.end()) return everyLanguage();
  // Columns: Chinese, every other language, Japanese.
  const std::pair<const char*, int> columns[] = {{"zh", 0}, {"en", 1}, {"ja", 2}};
  std::vector<std::string> missing;
  for (auto [code, column] : columns)
    if (it->second[column].empty()) missing.push_back(code);
  return missing;
}

std::vector<std::string> ContentLintTables::textMissing(const std::string& table, const std::string& id) const {
  auto inTextTable = [&](const TextTable::Table& t) {
    auto it = t.find(id);
    return missingIn(it == t.end() ? nullptr : &it->second);
  };
  if (table == "OtherInfo") return inTextTable(otherTexts_);
  if (table == "GameTip") return inTextTable(tips_);
  if (table == "talkInfo") {
    auto it = talks_.find(id);
    if (it == talks_.end()) return everyLanguage();
    // A conversation is there in a language when one of its rows has lines in it.
    TextTable::CountryTexts present;
    for (const talkInfos::Entry& row : it->second)
      for (auto& [country, lines] : row)
        if (!lines.empty()) present[country] = "lines";
    return missingIn(&present);
  }
  return everyLanguage();
}

std::vector<std::string> ContentLintTables::hintMissing(int hintSet, int page) const {
  auto set = hints_.find(std::to_string(hintSet));
  if (set == hints_.end()) return everyLanguage();
  auto it = set->second.find(std::to_string(page));
  return missingIn(it == set->second.end() ? nullptr : &it->second);
}

std::vector<std::pair<int, int>> ContentLintTables::hintPages() const {
  std::vector<std::pair<int, int>> out;
  for (auto& [hintSet, pages] : hints_)
    for (auto& [page, texts] : pages) {
      char* end = nullptr;
      long h = std::strtol(hintSet.c_str(), &end, 10);
      if (*end) continue;
      long p = std::strtol(page.c_str(), &end, 10);
      if (!*end) out.push_back({int(h), int(p)});
    }
  return out;
}

std::string ContentLintTables::resourceOf(const std::string& table) {
  if (table == "OtherInfo") return std::string(otherInfo::kResource);
  if (table == "GameTip") return std::string(GameTIshi::kResource);
  if (table == "talkInfo") return std::string(talkInfos::kResource);
  if (table == "config") return std::string(readTipData::kResource);
  return table;
}

}  // namespace ed::app
