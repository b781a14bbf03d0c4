// Row layouts, stop tests and duplicate rules of the five tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/content/ContentTable.h"
#include "game/content/GameTIshi.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"
#include "tests/game/content/SheetFixture.h"

namespace {

using fixture::sheet;

// The cell count decides the layout: with three cells the id is the second, with four or more it
// is the third and the text the fourth. A repeated id and country overwrites the earlier text, and
// a row that is too short does not end the reading.
TEST(GameTipTable, ThreeCellRowsSkipTheEmptySecondColumnAndLongerRowsIgnoreIt) {
  ed::LogCapture log;
  GameTIshi::Table table;
  GameTIshi::readInto("Data/GameTip", sheet({{"country", "note", "id", "text"},
                                             {"中国", "1", "三格"},
                                             {"美国", "note", "1", "four cells", "ignored"},
                                             {"日本", "x"},
                                             {"中国", "1", "replaced"}}),
                      table);
  EXPECT_EQ(table["1"]["中国"], "replaced");
  EXPECT_EQ(table["1"]["美国"], "four cells");
  EXPECT_EQ(table[""]["日本"], "");  // too few cells: id and text both empty
  // Only the longer layout writes its text to the log.
  EXPECT_TRUE(log.contains("four cells"));
  EXPECT_FALSE(log.contains("三格"));
}

// The position is counted from the end of the row: with five cells the id is at index 3 and the
// text at index 4, with three cells at 1 and 2.
TEST(OtherTextTable, IdAndTextAreTheLastTwoCells) {
  otherInfo::Table table;
  otherInfo::readInto("Data/OtherInfo", sheet({{"country", "id", "text"},
                                               {"USA", "a", "b", "7", "five cells"},
                                               {"中国", "7", "三"},
                                               {"USA", "7", "later wins"},
                                               {"日本"},
                                               {"日本", "8", "after the short row"}}),
                      table);
  EXPECT_EQ(table["7"]["USA"], "later wins");
  EXPECT_EQ(table["7"]["中国"], "三");
  EXPECT_FALSE(table.contains("8"));  // the one-cell row ended the reading
}

// Two kinds of incomplete row are told apart. A page cell without data is skipped and reading goes
// on, but a row too short to have a text cell ends it, so page 3 is never reached.
TEST(HintTextTable, ReadsSetPageTextAndPassesOverRowsWithoutAPageValue) {
  readTipData::Table table;
  readTipData::readInto("Data/config", sheet({{"country", "set", "page", "text"},
                                              {"中国", "3", "1", "第一页"},
                                              {"中国", "3", "~", "spacer"},
                                              {"美国", "3", "1", "page one"},
                                              {"美国", "3", "1", "page one again"},
                                              {"美国", "3", "2"},
                                              {"美国", "3", "3", "never read"}}),
                        table);
  EXPECT_EQ(table["3"]["1"]["中国"], "第一页");
  EXPECT_EQ(table["3"]["1"]["美国"], "page one again");
  EXPECT_EQ(table["3"].size(), 1u);  // the three-cell row ended the reading
}

// Lines start at the fourth cell, and cells without data between them are left out. Rows with the
// same id and country are appended, not merged or replaced, so the order of the entries is the
// order of the rows. The two-cell row ends the reading.
TEST(DialogueTable, EveryRowAddsAnEntryOfItsWrittenLines) {
  talkInfos::Table table;
  talkInfos::readInto("Data/talkInfo", sheet({{"country", "note", "id", "line"},
                                              {"USA", "opening", "1", "0|Hello", "~", "1|Who are you?"},
                                              {"USA", "again", "1", "0|Second row"},
                                              {"中国", "x", "1", "0|你好"},
                                              {"日本", "x"},
                                              {"日本", "x", "2", "0|never read"}}),
                      table);
  ASSERT_EQ(table["1"].size(), 3u);
  EXPECT_EQ(table["1"][0]["USA"], (talkInfos::Lines{"0|Hello", "1|Who are you?"}));
  EXPECT_EQ(table["1"][1]["USA"], (talkInfos::Lines{"0|Second row"}));
  EXPECT_FALSE(table.contains("2"));
}

// After the id and a note come the Chinese, English and Japanese names. This table has no header
// to skip, and a repeated id keeps its first names, whereas in the other-text table the later row
// wins.
TEST(ItemNameTable, FirstRowIsDataAndTheFirstRowOfAnIdIsKept) {
  readItemData::Table table;
  readItemData::readInto("Data/itemPro", sheet({{"key1", "note", "钥匙", "Key", "鍵"},
                                                {"key1", "note", "别的", "Other", "他"},
                                                {"~", "passed over"},
                                                {"hammer", "note", "锤子", "Hammer"},
                                                {"rope", "note", "绳子", "Rope", "ロープ"}}),
                        table);
  EXPECT_EQ(table["key1"], (readItemData::Names{"钥匙", "Key", "鍵"}));
  EXPECT_EQ(table.size(), 1u);  // the four-cell row lacks the Japanese cell and ends the reading
}

// An empty key cell ends every table, even when later rows are filled.
TEST(TableReading, AnEmptyKeyCellStopsTheReading) {
  // The key tested is the country for tips, the id in the third cell for dialogue and the item id
  // for names. "" writes a Data element with nothing in it, which stops the reading, while "~"
  // writes no Data at all and in the item table is only passed over.
  GameTIshi::Table tips;
  GameTIshi::readInto("t", sheet({{"h"}, {"中国", "1", "a"}, {"", "2", "b"}, {"中国", "3", "c"}}), tips);
  EXPECT_EQ(tips.size(), 1u);
  talkInfos::Table talks;
  talkInfos::readInto("t", sheet({{"h"}, {"USA", "n", "1", "0|a"}, {"USA", "n", "", "0|b"}, {"USA", "n", "3", "0|c"}}), talks);
  EXPECT_EQ(talks.size(), 1u);
  readItemData::Table items;
  readItemData::readInto("t", sheet({{"a", "n", "1", "2", "3"}, {"", "n", "1", "2", "3"}, {"b", "n", "1", "2", "3"}}), items);
  EXPECT_EQ(items.size(), 1u);
}

// The first two inputs are refused as a whole, and the header-only sheet adds nothing. Bytes that
// are not valid UTF-8 are no reason to refuse a table: they are stored unchanged.
TEST(TableReading, BrokenInputLeavesTheTableAsItWasAndIsLogged) {
  ed::LogCapture log;
  otherInfo::Table table{{"1", {{"USA", "kept"}}}};
  otherInfo::readInto("Data/OtherInfo", "<Workbook><Worksheet ss:Name=\"Sheet1\">", table);
  // One byte over the limit, so the size alone is what gets it refused.
  otherInfo::readInto("Data/OtherInfo", std::string(ContentTable::kMaxBytes + 1, ' '), table);
  otherInfo::readInto("Data/OtherInfo", sheet({{"header only"}}), table);
  otherInfo::readInto("Data/OtherInfo", sheet({{"h"}, {"USA", "2", "\xff\xfe bad utf-8"}}), table);
  EXPECT_EQ(table["1"]["USA"], "kept");
  EXPECT_EQ(table["2"]["USA"], "\xff\xfe bad utf-8");
  EXPECT_TRUE(log.contains("Data/OtherInfo: not a well-formed spreadsheet"));
  EXPECT_TRUE(log.contains("is too large for a table"));
}

// A table read again after its file changed reads the new rows (parsed sheets are kept for files
// whose text is the same), also when it changes back.
TEST(TableReading, AFileReadAgainAfterItChangedGivesItsNewRows) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("ed-tables-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir / "Data");
  // The resource root is shared by the whole program, so it is saved here and put back at the end
  // for the tests that run later.
  std::string root = ed::Resources::root();
  ed::Resources::setRoot(dir.string());
  // Writes TEXT over the same file, then reads it through the resource path and collects the first
  // cell of each row after the header. Answering true lets the reading go on to the next row.
  auto firstCells = [&](const std::string& text) {
    std::ofstream(dir / "Data" / "T.xml") << text;
    std::vector<std::string> out;
    ContentTable::readResource("Data/T", ContentTable::Header::PassOver, [&](const SpreadsheetXml::Row& row) {
      out.push_back(row.text(0));
      return true;
    });
    return out;
  };
  // Both sheets have the same length, since "one" and "two" take as many bytes as "six" and "ten".
  // The change can therefore not be noticed from the file size, only from the text.
  std::string a = sheet({{"h"}, {"one"}, {"two"}}), b = sheet({{"h"}, {"six"}, {"ten"}});
  EXPECT_EQ(firstCells(a), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(firstCells(b), (std::vector<std::string>{"six", "ten"}));
  // Going back to the first text must not bring up the rows of the second, which were the last
  // ones parsed.
  EXPECT_EQ(firstCells(a), (std::vector<std::string>{"one", "two"}));
  ed::Resources::setRoot(root);
  fs::remove_all(dir);
}

}  // namespace
