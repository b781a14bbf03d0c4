// Lookups: country keys from the system language at each call, and the log lines of a miss.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/content/GameTIshi.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"

namespace {

using ed::SystemLanguage;
using fixture::sheet;

class TableLookup : public ::testing::Test {
 protected:
  // The rows go straight into the class-wide tables that getInfo and getTalkList search. The hints
  // and the dialogue have no Japanese row on purpose: the tests use that gap to reach the
  // missing-country case.
  void SetUp() override {
    GameTIshi::readInto("t", sheet({{"h"}, {"中国", "1", "提示"}, {"日本", "1", "ヒント"}, {"美国", "1", "tip"}}),
                        GameTIshi::langhuageDire);
    otherInfo::readInto("t", sheet({{"h"}, {"中国", "7", "旁白"}, {"日本", "7", "ナレーター"}, {"USA", "7", "Narrator"}}),
                        otherInfo::langhuageDire);
    readTipData::readInto("t", sheet({{"h"}, {"中国", "3", "1", "一"}, {"美国", "3", "1", "one"}}),
                          readTipData::langhuageDire);
    // Talk 1 gets three entries, two of them for USA. A lookup answers the first entry that has
    // the country, so "0|ignored" must not turn up.
    talkInfos::readInto("t", sheet({{"h"}, {"中国", "n", "1", "0|你好"}, {"USA", "n", "1", "0|Hi"}, {"USA", "n", "1", "0|ignored"}}),
                        talkInfos::langhuageDire);
    readItemData::readInto("t", sheet({{"key1", "n", "钥匙", "Key", "鍵"}}), readItemData::langhuageDire);
  }
  ContentWorld content;  // a new world empties the class-wide tables
};

// What each table should answer in one language. A null talkLine means that no dialogue is
// expected, which is different from an empty line.
struct LanguageCase {
  SystemLanguage language;
  const char* tip;
  const char* text;
  const char* talkLine;
  const char* item;
};

// The three Chinese settings share one set of texts, and French stands for a language without
// texts of its own, which gets the English ones. The language is switched with the tables left as
// they are, so the country must be worked out at each call.
TEST_F(TableLookup, EachLanguageAsksForItsCountryKey) {
  const LanguageCase cases[] = {
      {SystemLanguage::Chinese, "提示", "旁白", "0|你好", "钥匙"},
      {SystemLanguage::ChineseSimplified, "提示", "旁白", "0|你好", "钥匙"},
      {SystemLanguage::ChineseTraditional, "提示", "旁白", "0|你好", "钥匙"},
      {SystemLanguage::Japanese, "ヒント", "ナレーター", nullptr, "鍵"},
      {SystemLanguage::French, "tip", "Narrator", "0|Hi", "Key"},
      {SystemLanguage::English, "tip", "Narrator", "0|Hi", "Key"},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(ed::languageName(c.language));
    content.language(c.language);
    EXPECT_EQ(GameTIshi::getInfo(1), c.tip);
    EXPECT_EQ(otherInfo::getInfo(7), c.text);
    EXPECT_EQ(readItemData::getInfo("key1"), c.item);
    auto lines = talkInfos::getTalkList(1);
    if (c.talkLine) {
      ASSERT_TRUE(lines);
      EXPECT_EQ(lines->front(), c.talkLine);
    } else {
      EXPECT_FALSE(lines);
    }
  }
}

TEST_F(TableLookup, AMissWritesItsMessageAndAnswersEmpty) {
  content.language(SystemLanguage::French);
  ed::LogCapture log;
  EXPECT_EQ(GameTIshi::getInfo(2), "");
  EXPECT_TRUE(log.contains("当前EXCEl里没有该游戏提示，请添加GameID--2"));
  EXPECT_EQ(otherInfo::getInfo(70), "");
  EXPECT_TRUE(log.contains("当前EXCEl里没有该游戏提示，请添加GameID--70"));
  // The hint lookup reports the level at which it failed: set 4 does not exist, so the id is
  // named, while set 3 exists without page 9, so the page is named.
  EXPECT_EQ(readTipData::getInfo(4, 1), "");
  EXPECT_TRUE(log.contains("当前EXCEl里没有该游戏提示，请添加GameID--4"));
  EXPECT_EQ(readTipData::getInfo(3, 9), "");
  EXPECT_TRUE(log.contains("当前EXCEl里没有该页提示，请添加Page--9"));
  EXPECT_EQ(readItemData::getInfo("nothing"), "");
  EXPECT_FALSE(talkInfos::getTalkList(9));
  EXPECT_TRUE(log.contains("当前EXCEl里没有该对话id，请添加time--9"));

  content.language(SystemLanguage::Japanese);
  // Cleared so that the country messages below can only come from the Japanese lookups. Set 3,
  // page 1 and talk 1 do exist, but without a 日本 row.
  log.clear();
  EXPECT_EQ(readTipData::getInfo(3, 1), "");
  EXPECT_TRUE(log.contains("当前EXCEl里没有该国家提示，请添加Contury--日本"));
  EXPECT_FALSE(talkInfos::getTalkList(1));
  // Setup gave talk 1 three entries, and 中国 is the country of the first.
  EXPECT_TRUE(log.contains("Debug:3"));
  EXPECT_TRUE(log.contains("Debug:中国"));
  EXPECT_TRUE(log.contains("当前EXCEl里没有该国家提示，请添加Contury--日本"));
}

// The number asked for is turned into plain digits, so 7 does not match "07" and 8 does not match
// "8.0". The second reading adds to the filled table, which is why "Narrator" is still there.
TEST_F(TableLookup, IdsAreComparedAsText) {
  otherInfo::readInto("t", sheet({{"h"}, {"USA", "07", "padded"}, {"USA", "8.0", "decimal"}}), otherInfo::langhuageDire);
  EXPECT_EQ(otherInfo::getInfo(7), "Narrator");
  EXPECT_EQ(otherInfo::getInfo(8), "");
}

}  // namespace
