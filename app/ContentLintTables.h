#pragma once
// What the linter knows of the shipped spreadsheet tables: which items have a name in every
// language, which text ids are written in Chinese, Japanese and English, and which hint pages
// have their text. Read once per lint run, with the same readers the game uses.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/content/GameTIshi.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"

namespace ed::app {

class ContentLintTables {
 public:
  ContentLintTables();

  // The languages an item's name is missing in ("zh", "en", "ja"); all three when it has no row.
  std::vector<std::string> itemMissing(const std::string& name) const;
  // The same for text ID of TABLE ("OtherInfo", "GameTip", "talkInfo"); every language for an
  // unknown table.
  std::vector<std::string> textMissing(const std::string& table, const std::string& id) const;
  std::vector<std::string> hintMissing(int hintSet, int page) const;
  // Every (hint set, page) the hint table has a row for.
  std::vector<std::pair<int, int>> hintPages() const;
  // The item names and the text ids of TABLE the tables have (for the schema's completions).
  std::set<std::string> items() const;
  std::set<std::string> textIds(const std::string& table) const;
  // Every text the tables hold with its language ("zh", "ja", "en"), for the font check.
  struct Written {
    std::string language;
    std::string text;
    std::string resource;  // "Data/OtherInfo"
    std::string where;     // "text 7", "item L1_key", "hint set 2 page 3", "talk 12"
  };
  std::vector<Written> written() const;
  // Resource of each table the texts are looked up in, for findings ("Data/OtherInfo").
  static std::string resourceOf(const std::string& table);

 private:
  readItemData::Table items_;
  otherInfo::Table otherTexts_;
  GameTIshi::Table tips_;
  talkInfos::Table talks_;
  readTipData::Table hints_;
};

}  // namespace ed::app
