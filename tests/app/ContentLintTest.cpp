// The linter resolves every link a field declares: a small level shows each kind failing with
// the file, line and field; the shipped content is clean, and the renamings a level designer
// is most likely to make in a shipped close-up each give exactly one finding.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ContentLint.h"
#include "app/SchemaExport.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"
#include "tests/support/TempAssets.h"

namespace {

namespace fs = std::filesystem;
using ed::app::ContentLint;
using ed::app::ContentLintFinding;

std::string describe(const std::vector<ContentLintFinding>& found) {
  std::string all;
  for (auto& f : found) all += "\n  " + f.text();
  return all;
}

// Binary mode returns the bytes unchanged, line endings included. A file that can't be opened
// gives an empty string, not an error.
std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Level 1 with its first room and one close-up; each case puts a component on the close-up.
class LinkFixture {
 public:
  // The room supplies what links are resolved against: hotspot btn_1, cabinet cab1 below
  // openGuiziRoot with L1_key inside it, and a font named counter. An empty string leaves the
  // close-up without components, for tests that need only the files around it.
  explicit LinkFixture(const std::string& closeUpComponent) {
    assets.write("game1/scene/scene1.json", R"({"name": "scene1",
      "components": [{"type": "scenePanel_common", "Cur_scene": 1, "str1": "s1_guizi1"},
                     {"type": "MyFont", "m_myFont": "counter"}],
      "children": [{"name": "btn_1"},
                   {"name": "openGuiziRoot", "children": [{"name": "cab1", "children": [{"name": "L1_key"}]}]}]})");
    assets.write("game1/scene/s1_guizi1.json", "{\"name\": \"s1_guizi1\",\n \"components\": [" + closeUpComponent + "]}");
    assets.write("item/L1_key.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
    assets.write("item/L1_half.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
    // The columns after the note are zh, en and ja. L1_half leaves ja empty while both items have
    // pictures, so the missing name is the only thing to report about it.
    assets.write("Data/itemPro.xml", fixture::sheet({{"L1_key", "note", "钥匙", "Key", "鍵"}, {"L1_half", "note", "半", "Half", ""}}));
    // The first row holds the column names. Text 5 has a row for each of the three countries, text
    // 6 one for 中国 alone, so a link to 6 lacks ja and en.
    assets.write("Data/OtherInfo.xml", fixture::sheet({{"国家", "说明", "ID", "文字"},
                                                       {"中国", "n", "5", "是"}, {"日本", "n", "5", "はい"}, {"USA", "n", "5", "Yes"},
                                                       {"中国", "n", "6", "否"}}));
  }
  std::vector<ContentLintFinding> lint() { return ContentLint(assets.path(), {"game1/scene/s1_guizi1"}).findings(); }

  ed::test::TempAssets assets;
};

struct LinkCase {
  const char* name;
  const char* component;
  const char* field;    // of the one finding; nullptr: no finding
  const char* message;  // part of its message
};

class LinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTest, GivesOneFindingWithFileLineAndField) {
  const LinkCase& c = GetParam();
  LinkFixture level(c.component);
  std::vector<ContentLintFinding> found = level.lint();
  if (!c.field) {
    EXPECT_TRUE(found.empty()) << describe(found);
    return;
  }
  // ASSERT, not EXPECT: the lines below index found[0], which does not exist when the lint gave
  // nothing. The count also catches one mistake reported twice.
  ASSERT_EQ(found.size(), 1u) << describe(found);
  EXPECT_EQ(found[0].file, "game1/scene/s1_guizi1");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[0].field, c.field);
  EXPECT_NE(found[0].message.find(c.message), std::string::npos) << found[0].text();
}

// A case's name becomes part of a test name, so it must be unique and made of letters, digits and
// underscores. Some values are put together before the lookup: GuiziName cab2 becomes
// openGuiziRoot/cab2, and ContainsName L1_ with useItemCount 1 becomes L1_1. The item copy fails
// because openGuiziRoot/ plus L1_key names a direct child, whereas the key lies inside cab1. In
// the hotspot list 1,4 the room has btn_1, so only 4 is reported. A new failing case must hold a
// single mistake, or the count of one finding fails.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LinkTest,
    ::testing::Values(
        LinkCase{"all_resolve",
                 R"({"type": "baseGuizi", "CallObjName": "scene1", "CallOverMethod": "Over1", "guiziPath": "openGuiziRoot/cab1",
                     "isCheck": true, "checkTrans1": "scene1", "checkbool1": "isOver18", "overGetItemName": "L1_key",
                     "Overed_Open_guizi": "1", "GuiziName": "cab1"})",
                 nullptr, nullptr},
        // What rests on a panel that is not there is not looked at: one typo, one finding.
        LinkCase{"panel", R"({"type": "baseGuizi", "CallObjName": "scen1", "CallOverMethod": "Over1", "guiziPath": "openGuiziRoot/cab1"})",
                 "baseGuizi.CallObjName", "panel \"scen1\" not found (no template game1/scene/scen1)"},
        LinkCase{"path_searched_in_the_scene", R"({"type": "baseGuizi", "customPath": true, "CallObjName": "Canvas_ui/Root", "CallOverMethod": "x"})",
                 nullptr, nullptr},
        LinkCase{"handler", R"({"type": "baseGuizi", "CallObjName": "scene1", "CallOverMethod": "Ovr1"})",
                 "baseGuizi.CallOverMethod", "handler \"Ovr1\" not found on panel \"scene1\""},
        LinkCase{"flag", R"({"type": "baseGuizi", "isCheck": true, "checkTrans1": "scene1", "checkbool1": "isOver7"})",
                 "baseGuizi.checkbool1", "\"isOver7\" is not a flag of panel \"scene1\""},
        LinkCase{"node_path", R"({"type": "baseGuizi", "CallObjName": "scene1", "Over_close_guiziPath": "openGuiziRoot/cab9"})",
                 "baseGuizi.Over_close_guiziPath", "node \"openGuiziRoot/cab9\" not found in panel \"scene1\""},
        LinkCase{"saved_cabinet_name", R"({"type": "baseGuizi", "CallObjName": "scene1", "GuiziName": "cab2"})",
                 "baseGuizi.GuiziName", "node \"openGuiziRoot/cab2\""},
        LinkCase{"item_copy_in_the_room", R"({"type": "GetItem_op", "CallObjName": "scene1", "itemPathInscene": "openGuiziRoot/", "GetItemName1": "L1_key"})",
                 "GetItem_op.itemPathInscene", "node \"openGuiziRoot/L1_key\""},
        LinkCase{"hotspots", R"({"type": "baseGuizi", "CallObjName": "scene1", "Overed_Open_guizi": "1,4"})",
                 "baseGuizi.Overed_Open_guizi", "hotspot 4 not found"},
        LinkCase{"item", R"({"type": "putItem_op", "useItems": "L1_kye"})",
                 "putItem_op.useItems", "item \"L1_kye\": no picture item/L1_kye, no zh, ja, en name in Data/itemPro"},
        LinkCase{"item_name_in_one_language_short", R"({"type": "baseGuizi", "overGetItemName": "L1_half"})",
                 "baseGuizi.overGetItemName", "item \"L1_half\": no ja name"},
        LinkCase{"numbered_items", R"({"type": "event_sui", "ContainsName": "L1_", "useItemCount": 1})",
                 "event_sui.ContainsName", "item \"L1_1\""},
        LinkCase{"text_id", R"({"type": "seleOBJ", "sele1TextID": 5, "sele2TextID": 6})",
                 "seleOBJ.sele2TextID", "text 6 of Data/OtherInfo has no ja, en text"},
        LinkCase{"font", R"({"type": "Text", "font": "countr"})", "Text.font", "no MyFont fills a font called \"countr\""},
        LinkCase{"sound", R"({"type": "baseGuizi", "openVoice": "creak"})", "baseGuizi.openVoice", "sound \"music/creak\" not found"},
        // What a class's own code names: the relay's grandparent and the panel a level script watches.
        LinkCase{"relay_without_a_receiver", R"({"type": "btnClick"})", "btnClick", "calls \"Click1\" on \"../..\", which is not there"},
        LinkCase{"panel_a_level_script_watches", R"({"type": "L2_openDoor"})", "L2_openDoor",
                 "looks up the panel \"scene2\", which is not found (no template game1/scene/scene2)"},
        LinkCase{"fraction_in_an_integer", R"({"type": "baseGuizi", "CallOverChange_flase_value_index": 2.7})",
                 "baseGuizi.CallOverChange_flase_value_index", "expected a whole number, found 2.7"},
        LinkCase{"integer_out_of_range", R"({"type": "baseGuizi", "CallOverChange_flase_value_index": 1e30})",
                 "baseGuizi.CallOverChange_flase_value_index", "is out of range for int"}),
    [](const auto& info) { return std::string(info.param.name); });

// Hotspot 11 has its tap binding taken off, so it opens nothing and needs no close-up.
TEST(ContentLint, AHotspotWithoutATargetOpensTheNumberedCloseUpWhichMustExist) {
  LinkFixture level("");
  // Hotspot 5 has no str5, so the numbers decide: Cur_scene 2 and button 5 give s2_guizi5, which
  // no file provides. Hotspot 3 has str3 naming scene1, which exists, so it gives no finding.
  level.assets.write("game1/scene/scene2.json", R"({"name": "scene2",
    "components": [{"type": "scenePanel_common", "Cur_scene": 2, "str3": "scene1", "noEventList": "3,11"}],
    "children": [{"name": "btn_3"}, {"name": "btn_5"}, {"name": "btn_9"}, {"name": "btn_11"}]})");
  std::vector<ContentLintFinding> found = ContentLint(level.assets.path(), {"game1/scene/scene2"}).findings();
  ASSERT_EQ(found.size(), 1u) << describe(found);
  EXPECT_EQ(found[0].field, "scenePanel_common.str5");
  EXPECT_NE(found[0].message.find("opens \"s2_guizi5\""), std::string::npos) << found[0].text();
}

TEST(ContentLint, EveryCharacterOfAShippedTextIsInTheFontThatDrawsIt) {
  LinkFixture level("");
  level.assets.write("fonts/counter.txt", read(fs::path(ContentWorld::shippedAssets()) / "fonts/counter.txt"));
  // Replaces the fixture's room with three texts: a draws in the game font, b and c in counter. In
  // a, 门 passes and the emoji does not; in b, 1/5 passes; in c, the x has no glyph.
  level.assets.write("game1/scene/scene1.json", R"({"name": "scene1",
    "components": [{"type": "MyFont", "m_myFont": "counter", "m_data": "fonts/counter"}],
    "children": [{"name": "a", "components": [{"type": "Text", "text": "<b>门</b> 😀"}]},
                 {"name": "b", "components": [{"type": "Text", "text": "1/5", "font": "counter"}]},
                 {"name": "c", "components": [{"type": "Text", "text": "1x5", "font": "counter"}]}]})");
  // The whole folder is linted, so findings on other fields are filtered out. The two left are
  // expected in file order, a before c.
  std::vector<ContentLintFinding> found;
  for (auto& f : ContentLint(level.assets.path()).findings())
    if (f.field == "Text.text") found.push_back(f);
  ASSERT_EQ(found.size(), 2u) << describe(found);
  EXPECT_EQ(found[0].line, 3);
  EXPECT_NE(found[0].message.find("no glyph in the game font for U+1F600 😀"), std::string::npos) << found[0].text();
  EXPECT_NE(found[1].message.find("no glyph in the bitmap font \"counter\" for U+0078 x"), std::string::npos) << found[1].text();
}

TEST(ContentLint, ATableTextInALanguageWithoutAFaceOfItsOwnIsCheckedInTheDefaultFace) {
  LinkFixture level("");
  // The 中国, 日本 and USA rows are in order, which leaves the 韩国 row to give the one finding. Its
  // text is checked in the zh font: 시 is found there and only the emoji is reported.
  level.assets.write("Data/OtherInfo.xml", fixture::sheet({{"国家", "说明", "ID", "文字"}, {"中国", "n", "5", "是"},
                                                           {"日本", "n", "5", "はい"}, {"USA", "n", "5", "Yes"},
                                                           {"韩国", "n", "5", "시 😀"}}));
  std::vector<ContentLintFinding> found;
  for (auto& f : ContentLint(level.assets.path()).findings())
    if (f.file == "Data/OtherInfo") found.push_back(f);
  ASSERT_EQ(found.size(), 1u) << describe(found);
  EXPECT_EQ(found[0].message, "no glyph in the zh font for U+1F600 😀") << found[0].text();
}

TEST(SchemaExport, OffersWhatTheContentHasForEachLink) {
  LinkFixture level("");
  // build() takes no folder, yet the lists below consist of the fixture's files, so level has to
  // exist before this call although nothing here reads it by name.
  ed::Json schema = ed::app::SchemaExport::build();
  const ed::Json* fields = schema.get("definitions")->get("baseGuizi")->get("properties");
  const ed::Json* panel = fields->get("CallObjName");
  EXPECT_EQ(panel->get("x-link")->get("kind")->asString(), "panel");
  EXPECT_EQ(panel->get("x-link")->get("unless")->asString(), "customPath");
  // Compared as dumped text, so the order counts as well as the content: s1_guizi1 comes before
  // scene1.
  EXPECT_EQ(panel->get("enum")->dump(), R"(["s1_guizi1","scene1"])");
  // L1_half is offered although its ja name is missing: the list says what exists, not what passes
  // the lint.
  EXPECT_EQ(fields->get("overGetItemName")->get("enum")->dump(), R"(["L1_half","L1_key"])");
  EXPECT_EQ(fields->get("checkbool1")->get("x-link")->get("in")->asString(), "checkTrans1");
  EXPECT_NE(fields->get("CallOverMethod")->get("enum")->dump().find("\"Over18\""), std::string::npos);
}

// ---- the shipped content

TEST(ContentLint, TheShippedContentIsClean) {
  std::vector<ContentLintFinding> found = ContentLint(ContentWorld::shippedAssets()).findings();
  EXPECT_TRUE(found.empty()) << describe(found);
}

// The texts to find and to put in are raw JSON with its quotes, so a search matches a whole value
// and not part of a longer one.
struct Renaming {
  const char* from;
  const char* to;
  const char* field;
};

TEST(ContentLint, EachRenamingInAShippedCloseUpGivesOneFinding) {
  const char* closeUp = "game1/scene/s1_guizi2.json";
  for (const Renaming& r : {Renaming{"\"CallObjName\": \"scene1\"", "\"CallObjName\": \"scen1\"", "CallObjName"},
                            Renaming{"\"Over2\"", "\"Ovr2\"", "CallOverMethod"},
                            Renaming{"\"useItems\": \"L1_torch\"", "\"useItems\": \"L1_trch\"", "useItems"}}) {
    // A fresh copy for each renaming keeps the mistakes apart; in a shared folder the earlier ones
    // would stay and raise the count to two, then three.
    ed::test::TempAssets copy;
    fs::copy(ContentWorld::shippedAssets(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string text = read(fs::path(copy.path()) / closeUp);
    size_t at = text.find(r.from);
    // Stops with a clear message when the shipped close-up no longer holds the text; replace at
    // npos would throw out_of_range instead.
    ASSERT_NE(at, std::string::npos) << closeUp << " no longer has " << r.from;
    // Only the first occurrence is changed. The length is taken from the old text because the two
    // can differ: "Over2" with its quotes is 7 characters, "Ovr2" is 6.
    copy.write(closeUp, text.replace(at, std::string(r.from).size(), r.to));
    // The whole copy is linted, so a count of one relies on the shipped content having no findings
    // of its own, which TheShippedContentIsClean checks.
    std::vector<ContentLintFinding> found = ContentLint(copy.path()).findings();
    ASSERT_EQ(found.size(), 1u) << r.to << describe(found);
    EXPECT_EQ(found[0].file, "game1/scene/s1_guizi2");
    EXPECT_GT(found[0].line, 0);
    EXPECT_NE(found[0].field.find(r.field), std::string::npos) << found[0].text();
  }
}

}  // namespace
