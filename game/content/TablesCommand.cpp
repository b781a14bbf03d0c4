/*
 * Turns one spreadsheet into JSON on standard output by feeding it to the readInto() functions of
 * the table components. run() takes the arguments, gets the bytes from a file or a resource, turns
 * down oversized or malformed input, and then lets dump() choose a reader by table name. Its own
 * messages go to stderr, apart from the JSON. The exit code is 0 on success, 1 when the input
 * cannot be used and 2 for a usage error or an unknown table.
 */
#include "game/content/TablesCommand.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Json.h"
#include "game/content/ContentTable.h"
#include "game/content/GameTIshi.h"
#include "game/content/SpreadsheetXml.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"
#include "game/content/TextTable.h"

namespace {

using ed::Json;

// TableComponent has to offer a nested Table type and a static readInto(name, text, table). The
// rows land in a local table that is returned.
template <class TableComponent>
typename TableComponent::Table read(std::string_view name, std::string_view text) {
  typename TableComponent::Table table;
  TableComponent::readInto(name, text, table);
  return table;
}

// Takes any range of std::string, so it serves the three-name array of itemPro as well as the line
// lists of talkInfo.
template <class Strings>
Json strings(const Strings& texts) {
  Json out = Json::array();
  for (const std::string& text : texts) out.push(Json::string(text));
  return out;
}

Json countryTexts(const TextTable::CountryTexts& texts) {
  Json out = Json::object();
  for (const auto& [country, text] : texts) out.set(country, Json::string(text));
  return out;
}

Json textTable(const TextTable::Table& table) {
  Json out = Json::object();
  for (const auto& [id, texts] : table) out.set(id, countryTexts(texts));
  return out;
}

Json dumpConfig(std::string_view name, std::string_view text) {
  Json out = Json::object();
  for (const auto& [hintSet, pages] : read<readTipData>(name, text)) out.set(hintSet, textTable(pages));
  return out;
}

// The result has the form {talkId: [{country: [line, ...]}, ...]}; the array keeps the entries of
// one talk id in their stored order.
Json dumpTalkInfo(std::string_view name, std::string_view text) {
  Json out = Json::object();
  for (const auto& [talkId, entries] : read<talkInfos>(name, text)) {
    Json rows = Json::array();
    for (const talkInfos::Entry& entry : entries) {
      Json pair = Json::object();
      for (const auto& [country, lines] : entry) pair.set(country, strings(lines));
      rows.push(std::move(pair));
    }
    out.set(talkId, std::move(rows));
  }
  return out;
}

Json dumpItemPro(std::string_view name, std::string_view text) {
  Json out = Json::object();
  for (const auto& [itemId, names] : read<readItemData>(name, text)) out.set(itemId, strings(names));
  return out;
}

// Names are matched exactly, case included: "gametip" gives nullopt, which run() reports as an
// unknown table.
std::optional<Json> dump(std::string_view table, std::string_view name, std::string_view text) {
  if (table == "GameTip") return textTable(read<GameTIshi>(name, text));
  if (table == "OtherInfo") return textTable(read<otherInfo>(name, text));
  if (table == "config") return dumpConfig(name, text);
  if (table == "talkInfo") return dumpTalkInfo(name, text);
  if (table == "itemPro") return dumpItemPro(name, text);
  return std::nullopt;
}

// Binary mode leaves line endings untranslated, so the size later compared with kMaxBytes is the
// stored size. An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int usage() {
  std::fprintf(stderr,
               "usage: eightdoors tables PATH [--as GameTip|OtherInfo|config|talkInfo|itemPro]\n"
               "  PATH is a spreadsheet file or a resource path such as Data/GameTip\n");
  return 2;
}

}  // namespace

int TablesCommand::run(int argc, char** argv) {
  std::string path;
  std::string table;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An "--as" in last place has no value and drops through to usage(). When it is given twice,
    // the later one wins.
    if (arg == "--as" && i + 1 < argc) table = argv[++i];
    else if (path.empty() && !arg.starts_with("--")) path = arg;
    else return usage();
  }
  if (path.empty()) return usage();
  // The stem drops the directory and the extension, so "Data/GameTip" and "edited/GameTip.xml"
  // both select GameTip.
  if (table.empty()) table = std::filesystem::path(path).stem().string();

  // A regular file at PATH wins over a resource of the same name.
  std::optional<std::string> text =
      std::filesystem::is_regular_file(path) ? readFile(path) : ContentTable::loadResource(path);
  if (!text) {
    std::fprintf(stderr, "tables: cannot read %s\n", path.c_str());
    return 1;
  }
  // The game would refuse these with a warning and read an empty table; a tool asked to show
  // the table says why it cannot, and fails.
  if (text->size() > ContentTable::kMaxBytes) {
    std::fprintf(stderr, "tables: %s is %zu bytes, more than the %zu a table may have; the game does not read it\n",
                 path.c_str(), text->size(), ContentTable::kMaxBytes);
    return 1;
  }
  // This parse is just a check that yields an error text; the sheet is dropped and dump() works
  // from the raw text again.
  if (SpreadsheetXml sheet; !sheet.parse(*text)) {
    std::fprintf(stderr, "tables: %s is not a well-formed spreadsheet (%s)\n", path.c_str(), sheet.parseError().c_str());
    return 1;
  }
  std::optional<Json> json = dump(table, path, *text);
  if (!json) {
    std::fprintf(stderr, "tables: %s is not one of the game's tables; name it with --as\n", table.c_str());
    return usage();
  }
  std::printf("%s\n", json->dump(2).c_str());
  return 0;
}
