/*
 * Loads five spreadsheet tables in the constructor and then answers lookups on them without
 * changing them. The "missing" queries go from a key to its per-country texts and hand those to
 * missingIn, which groups country keys by language; item names skip that step, being stored in
 * three fixed columns. An absent row and an unknown table both come out as every language missing,
 * so a caller needs no separate not-found case. The listing methods walk the same members to give
 * their ids, pages or texts.
 */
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
  // A resource that does not load leaves its table empty, so later lookups report every language
  // missing and the run goes on.
  if (auto text = ContentTable::loadResource(resource)) readInto(resource, *text, table);
}

// Languages without a non-empty text among COUNTRY_TEXTS.
std::vector<std::string> missingIn(const TextTable::CountryTexts* countryTexts) {
  // A null COUNTRY_TEXTS stands for an absent row and yields all three codes, in the order zh, ja,
  // en.
  std::vector<std::string> missing;
  for (const Language& language : languages()) {
    // One filled spelling is enough: with 美国 empty and USA filled, en is not reported.
    bool found = false;
    for (const std::string& key : language.keys) {
      // Without a map the iterator is only a placeholder; the null test below comes first, so it
      // is never compared.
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
  // The codes come out as zh, en, ja here, unlike missingIn's zh, ja, en.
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
    // Rows are pooled: if one row has lines only under 中国 and another only under 日本, both
    // languages count as present and just en is missing. The stored word is a filler, since
    // missingIn only tests for non-empty text.
    for (const talkInfos::Entry& row : it->second)
      for (auto& [country, lines] : row)
        if (!lines.empty()) present[country] = "lines";
    return missingIn(&present);
  }
  return everyLanguage();
}

std::vector<std::string> ContentLintTables::hintMissing(int hintSet, int page) const {
  // Both levels are keyed by text, so set 2, page 3 is found under "2" and then "3".
  auto set = hints_.find(std::to_string(hintSet));
  if (set == hints_.end()) return everyLanguage();
  auto it = set->second.find(std::to_string(page));
  return missingIn(it == set->second.end() ? nullptr : &it->second);
}

std::vector<std::pair<int, int>> ContentLintTables::hintPages() const {
  std::vector<std::pair<int, int>> out;
  for (auto& [hintSet, pages] : hints_)
    for (auto& [page, texts] : pages) {
      // strtol leaves end at the first character it could not use: "12a" stops at the a and is
      // left out, while "12" ends on the terminator and is kept.
      char* end = nullptr;
      long h = std::strtol(hintSet.c_str(), &end, 10);
      if (*end) continue;
      long p = std::strtol(page.c_str(), &end, 10);
      if (!*end) out.push_back({int(h), int(p)});
    }
  return out;
}

std::set<std::string> ContentLintTables::items() const {
  std::set<std::string> out;
  for (auto& [name, names] : items_) out.insert(name);
  return out;
}

std::set<std::string> ContentLintTables::textIds(const std::string& table) const {
  // An unknown table gives an empty set.
  std::set<std::string> out;
  if (table == "OtherInfo")
    for (auto& [id, texts] : otherTexts_) out.insert(id);
  if (table == "GameTip")
    for (auto& [id, texts] : tips_) out.insert(id);
  if (table == "talkInfo")
    for (auto& [id, rows] : talks_) out.insert(id);
  return out;
}

std::vector<ContentLintTables::Written> ContentLintTables::written() const {
  // Empty texts are listed too; a caller that wants only filled ones has to filter.
  std::vector<Written> out;
  auto languageOf = [](const std::string& country) -> std::string {
    for (const Language& l : languages())
      for (auto& key : l.keys)
        if (key == country) return l.code;
    return country;  // a language the game draws in its default face
  };
  auto addTexts = [&](const TextTable::Table& table, std::string_view resource, const std::string& what) {
    for (auto& [id, texts] : table)
      for (auto& [country, text] : texts) out.push_back({languageOf(country), text, std::string(resource), what + " " + id});
  };
  addTexts(otherTexts_, otherInfo::kResource, "text");
  addTexts(tips_, GameTIshi::kResource, "tip");
  for (auto& [hintSet, pages] : hints_)
    for (auto& [page, texts] : pages)
      for (auto& [country, text] : texts)
        out.push_back({languageOf(country), text, std::string(readTipData::kResource), "hint set " + hintSet + " page " + page});
  // Only what follows the first bar of a line is kept: "A|B|C" gives "B|C", and a line without a
  // bar is kept whole.
  for (auto& [id, rows] : talks_)
    for (const talkInfos::Entry& row : rows)
      for (auto& [country, lines] : row)
        for (auto& line : lines)
          out.push_back({languageOf(country), line.substr(line.find('|') == std::string::npos ? 0 : line.find('|') + 1),
                         std::string(talkInfos::kResource), "talk " + id});
  // This order must match the columns itemMissing reads: 0 is zh, 1 is en, 2 is ja.
  const char* columns[] = {"zh", "en", "ja"};
  for (auto& [name, names] : items_)
    for (int k = 0; k < 3; ++k) out.push_back({columns[k], names[k], std::string(readItemData::kResource), "item " + name});
  return out;
}

// A name it does not know comes back unchanged.
std::string ContentLintTables::resourceOf(const std::string& table) {
  if (table == "OtherInfo") return std::string(otherInfo::kResource);
  if (table == "GameTip") return std::string(GameTIshi::kResource);
  if (table == "talkInfo") return std::string(talkInfos::kResource);
  if (table == "config") return std::string(readTipData::kResource);
  return table;
}

}  // namespace ed::app
