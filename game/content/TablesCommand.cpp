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
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"

namespace {

using ed::Json;

Json countryTexts(const std::map<std::string, std::string, std::less<>>& texts) {
  Json out = Json::object();
  for (const auto& [country, text] : texts) out.set(country, Json::string(text));
  return out;
}

Json dumpGameTip(std::string_view name, std::string_view text) {
  GameTIshi::Table table;
  GameTIshi::readInto(name, text, table);
  Json out = Json::object();
  for (const auto& [id, texts] : table) out.set(id, countryTexts(texts));
  return out;
}

Json dumpOtherInfo(std::string_view name, std::string_view text) {
  otherInfo::Table table;
  otherInfo::readInto(name, text, table);
  Json out = Json::object();
  for (const auto& [id, texts] : table) out.set(id, countryTexts(texts));
  return out;
}

Json dumpConfig(std::string_view name, std::string_view text) {
  readTipData::Table table;
  readTipData::readInto(name, text, table);
  Json out = Json::object();
  for (const auto& [hintSet, pages] : table) {
    Json pageJson = Json::object();
    for (const auto& [page, texts] : pages) pageJson.set(page, countryTexts(texts));
    out.set(hintSet, std::move(pageJson));
  }
  return out;
}

Json dumpTalkInfo(std::string_view name, std::string_view text) {
  talkInfos::Table table;
  talkInfos::readInto(name, text, table);
  Json out = Json::object();
  for (const auto& [talkId, entries] : table) {
    Json rows = Json::array();
    for (const talkInfos::Entry& entry : entries) {
      Json pair = Json::object();
      for (const auto& [country, lines] : entry) {
        Json lineJson = Json::array();
        for (const std::string& line : lines) lineJson.push(Json::string(line));
        pair.set(country, std::move(lineJson));
      }
      rows.push(std::move(pair));
    }
    out.set(talkId, std::move(rows));
  }
  return out;
}

Json dumpItemPro(std::string_view name, std::string_view text) {
  readItemData::Table table;
  readItemData::readInto(name, text, table);
  Json out = Json::object();
  for (const auto& [itemId, names] : table) {
    Json row = Json::array();
    for (const std::string& n : names) row.push(Json::string(n));
    out.set(itemId, std::move(row));
  }
  return out;
}

std::optional<Json> dump(std::string_view table, std::string_view name, std::string_view text) {
  if (table == "GameTip") return dumpGameTip(name, text);
  if (table == "OtherInfo") return dumpOtherInfo(name, text);
  if (table == "config") return dumpConfig(name, text);
  if (table == "talkInfo") return dumpTalkInfo(name, text);
  if (table == "itemPro") return dumpItemPro(name, text);
  return std::nullopt;
}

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
    if (arg == "--as" && i + 1 < argc) table = argv[++i];
    else if (path.empty() && !arg.starts_with("--")) path = arg;
    else return usage();
  }
  if (path.empty()) return usage();
  if (table.empty()) table = std::filesystem::path(path).stem().string();

  std::optional<std::string> text =
      std::filesystem::is_regular_file(path) ? readFile(path) : ContentTable::loadResource(path);
  if (!text) {
    std::fprintf(stderr, "tables: cannot read %s\n", path.c_str());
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
