// Tables as LibreOffice Calc saves them read as the designer sees them in Calc. The sheets in
// calc/*.fods were made in Calc's own format and saved by Calc itself as "Microsoft Excel 2003 XML"
// (calc/*.xml, committed as Calc wrote them):
//   libreoffice --headless --convert-to 'xml:MS Excel 2003 XML' --outdir calc calc/*.fods
// Each has empty cells in every column, one row longer than the others (Calc then pads every
// other row with an index-only cell), bold words (rich text) and a cell of two lines, a wholly
// empty row (passed over) and a note in a row whose key cell is empty (which ends the table).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/content/GameTIshi.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"

namespace {

std::string calcFile(const char* table) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "calc" / (std::string(table) + ".xml"), std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_FALSE(text.empty()) << table;
  return text;
}

TEST(CalcSavedTables, ReadAsTheSheetShowsThem) {
  GameTIshi::Table tips;
  GameTIshi::readInto("GameTip", calcFile("GameTip"), tips);
  EXPECT_EQ(tips, (GameTIshi::Table{{"1", {{"中国", "第一步完成了。"}, {"USA", "Step one is done."}}},
                                    {"2", {{"美国", "Look under the rug."}}},
                                    {"3", {{"日本", "一行目\n二行目"}}},
                                    {"4", {{"中国", "文字"}}},
                                    {"5", {{"美国", "After an empty row."}}}}));

  otherInfo::Table others;
  otherInfo::readInto("OtherInfo", calcFile("OtherInfo"), others);
  EXPECT_EQ(others, (otherInfo::Table{{"12", {{"USA", "Choose one"}, {"中国", "选一个"}}},
                                      {"13", {{"日本", "二行の\nテキスト"}}},
                                      {"14", {{"USA", "Wide row"}}}}));

  readTipData::Table hints;
  readTipData::readInto("config", calcFile("config"), hints);
  EXPECT_EQ(hints, (readTipData::Table{{"4", {{"1", {{"美国", "The jar on the left."}}},
                                               {"2", {{"中国", "左边第二个\n罐子"}}},
                                               {"3", {{"日本", "長い行"}}}}}}));

  talkInfos::Table talks;
  talkInfos::readInto("talkInfo", calcFile("talkInfo"), talks);
  EXPECT_EQ(talks, (talkInfos::Table{{"14",
                                      {{{"USA", {"1|Mind the jars.", "0|All right."}}},
                                       {{"中国", {"1|小心那些罐子。", "0|好。\n走吧。"}}},
                                       {{"日本", {"1|瓶に気をつけて。", "0|わかった。", "3|longer row"}}}}}}));

  readItemData::Table items;
  readItemData::readInto("itemPro", calcFile("itemPro"), items);
  EXPECT_EQ(items, (readItemData::Table{{"L4_jar", {"罐子", "Jar", "瓶"}},
                                        {"L4_note", {"字条", "Note", "メモ"}},
                                        {"L4_key", {"钥匙", "Small key", "鍵"}},
                                        {"L4_candle", {"蜡烛", "Candle\nstub", "ろうそく"}}}));
}

}  // namespace
