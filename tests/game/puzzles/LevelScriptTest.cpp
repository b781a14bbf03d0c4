// The level scripts that do not talk: passing on, the fire, views that follow other views'
// flags, check boards, the item viewers, the pieces close-up, the two-way choice, small steps.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/puzzles/Event_phone.h"
#include "game/puzzles/zhi1OBJCC.h"
#include "tests/game/puzzles/LevelWorld.h"

namespace {

// A scene panel template NAME of scene SCENE with EXTRA components and CHILDREN.
std::string scenePanel(const std::string& name, int scene, const std::string& extra = "", const std::string& children = "") {
  // The panel carries scenePanel_common itself, so w.scene(NAME) can reach its flags. EXTRA must
  // begin with a comma because it continues the component list; CHILDREN must not.
  return R"({ "name": ")" + name + R"(", "rect": { "size": [1280, 720] }, "components": [ { "type": "Image" },
      { "type": "scenePanel_common", "Cur_scene": )" + std::to_string(scene) + "}" + extra + R"(], "children": [)" + children + "] }";
}

// Each test enters the level once it has written the panels it needs ("scene1" opens first).
class LevelScriptTest : public ::testing::Test {
 protected:
  LevelWorld w;
};

// ---- passing on

TEST_F(LevelScriptTest, GoTo2StoresTheStepAndPassesOnAMomentLater) {
  w.levelExists(2);
  w.enterLevel();
  // The step is stored during the opening, while the scene name is still empty. The change to
  // level 2 and the loading scene follows within the next 0.4 s.
  w.openPanel("goto", scenePanel("goto", 2, R"(, { "type": "GoTo2", "level": 2, "nextStep": 3 })"));
  EXPECT_EQ(GameManager::GetLevel1Step(), 3);
  EXPECT_EQ(w.world.sceneName(), "");
  w.run(0.4);
  EXPECT_EQ(GameManager::cur_level, 2);
  EXPECT_EQ(w.world.sceneName(), "loading");
}

TEST_F(LevelScriptTest, SetFireMarksTheFire) {
  w.enterLevel();
  // Opening the panel is enough to write the mark; no frame is run before it is read.
  w.openPanel("fire", scenePanel("fire", 2, R"(, { "type": "SetFire" })"));
  EXPECT_EQ(w.prefs().getInt("fire"), 1);
}

TEST_F(LevelScriptTest, SetLevel1StepStoresTheStageAndIgnoresATemplateWithoutOne) {
  w.enterLevel();
  w.openPanel("stageEnd", scenePanel("stageEnd", 2, R"(, { "type": "SetLevel1Step", "step": 3 })"));
  EXPECT_EQ(GameManager::GetLevel1Step(), 3);
  // The stage 3 saved just above must survive. The log names the panel, so the incomplete template
  // can be found.
  w.openPanel("blank", scenePanel("blank", 4, R"(, { "type": "SetLevel1Step" })"));
  EXPECT_EQ(GameManager::GetLevel1Step(), 3);
  EXPECT_TRUE(w.log.contains("SetLevel1Step on blank names no stage"));
}

// Level 1's first view moves on to the room of the saved stage; the bar is filled all the same,
// since that happens when scene 1 is built. A stage the list lacks stays in scene 1.
TEST(Level1StageRoomTest, TheFirstViewOpensTheRoomOfTheSavedStage) {
  // The stage picks a name from stagePanels by position, counted from 1: stage 2 gives scene2.
  // Stage 7 is past the three names, so scene1 stays and the log says so.
  struct Case {
    int step;
    const char* shown;
  } cases[] = {{1, "scene1"}, {2, "scene2"}, {3, "scene3"}, {7, "scene1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // The panels and prefs have to be written before enterLevel, since entering opens scene1 and
    // reads them. Each case therefore needs a world of its own.
    LevelWorld w;
    w.panel("scene1", scenePanel("scene1", 1, R"(, { "type": "level1StageRoom", "stagePanels": "scene1,scene2,scene3" })"));
    for (int room : {2, 3}) w.panel("scene" + std::to_string(room), scenePanel("scene" + std::to_string(room), room));
    w.prefs().setInt("Level1Step", c.step);
    w.prefs().setString("Inventory1", "L1_matches");
    w.enterLevel();
    w.frame();
    for (const char* room : {"scene1", "scene2", "scene3"}) {
      // A room that was never opened has no view at all, and the null test counts that as not
      // shown.
      ed::Node* view = w.view(room);
      EXPECT_EQ(view && view->activeSelf(), std::string(room) == c.shown) << room;
    }
    // The saved item is in the bar in all four cases, including those that leave scene1 at once.
    EXPECT_NE(w.slot("L1_matches"), nullptr);
    EXPECT_EQ(w.log.contains("level1StageRoom: no room for stage 7"), c.step == 7);
  }
}

// ---- views that follow other views' flags

TEST_F(LevelScriptTest, TheLevelTwoDoorOpensOnEveryShowingOnceSceneTwoHasFlagThree) {
  w.enterLevel();
  // The level is set by hand, so what the door saves is stored under level 2.
  GameManager::cur_level = 2;
  w.panel("scene2", scenePanel("scene2", 2));
  w.open("scene2");
  ed::Node* door = w.openPanel("doorView", scenePanel("doorView", 3, R"(, { "type": "L2_openDoor" })",
                                                      R"({ "name": "btn_21", "active": false, "components": [ { "type": "Image" } ] })"));
  // scene2 is open but lacks its flag, so the button stays hidden and nothing is marked.
  EXPECT_FALSE(door->find("btn_21")->activeSelf());
  EXPECT_EQ(w.prefs().getInt("L2_OverGuiZi321"), 0);

  // Setting the flag does not reach the door by itself: the view must be left and shown again for
  // its script to look.
  w.scene("scene2")->Over3();
  w.back();
  w.open("doorView");
  EXPECT_TRUE(door->find("btn_21")->activeSelf());
  // The opening is also saved, as a mark in the prefs and as name 21 (from btn_21) under level 2
  // and scene 3, the door view's own scene.
  EXPECT_EQ(w.prefs().getInt("L2_OverGuiZi321"), 1);
  EXPECT_EQ(w.store().GetAllCanOpenName(2, 3), "21");
}

TEST_F(LevelScriptTest, ViewsFollowSceneOnesFlagsEachTimeTheyAreShown) {
  w.enterLevel();
  const std::string children = R"({ "name": "mask" }, { "name": "dontLook", "active": false },
      { "name": "show", "children": [ { "name": "1", "active": false }, { "name": "2", "active": false } ] },
      { "name": "btn_3", "active": false })";
  // One panel carries all three scripts, so the test shows their joint effect and not which script
  // moves which child.
  ed::Node* view = w.openPanel("follower", scenePanel("follower", 2,
      R"(, { "type": "L3_guishouHeid" }, { "type": "L3_s4_manager" }, { "type": "scene2Event" })", children));
  EXPECT_TRUE(view->find("mask")->activeSelf());
  EXPECT_FALSE(view->find("show/1")->activeSelf());

  // Flag 2 alone brings out the first picture; the mask, which needs more, must stay.
  w.scene("scene1")->Over2();
  w.back();
  w.open("follower");
  EXPECT_TRUE(view->find("show/1")->activeSelf());
  EXPECT_FALSE(view->find("show/2")->activeSelf());
  EXPECT_TRUE(view->find("mask")->activeSelf());

  // Both flags are set before the view is shown again, so the changes below are the result of the
  // two together.
  w.scene("scene1")->Over3();
  w.scene("scene1")->Over11();
  w.back();
  w.open("follower");
  EXPECT_FALSE(view->find("mask")->activeSelf());
  EXPECT_TRUE(view->find("dontLook")->activeSelf());
  EXPECT_TRUE(view->find("show/2")->activeSelf());
  EXPECT_TRUE(view->find("btn_3")->activeSelf());
}

TEST_F(LevelScriptTest, TheGlassBowlLooksRightOnlyWhileSceneOneIsOnTop) {
  const std::string bowl = R"({ "name": "bowl", "active": false, "components": [ { "type": "L3_event_bolisp" } ],
      "children": [ { "name": "ok", "active": false }, { "name": "nor" } ] })";
  // The bowl is part of scene1, the first panel to open, so the template has to be written before
  // enterLevel. It starts inactive so that the test decides when its script runs.
  w.panel("scene1", scenePanel("scene1", 1, "", bowl));
  w.enterLevel();
  ed::Node* scene1 = w.open("scene1");
  ed::Node* b = scene1->find("bowl");
  // Activating the bowl runs its script while scene1 is on top: the right look appears and flag 12
  // is set.
  b->setActive(true);
  EXPECT_TRUE(b->find("ok")->activeSelf());
  EXPECT_FALSE(b->find("nor")->activeSelf());
  EXPECT_TRUE(w.scene("scene1")->isOver12);
  EXPECT_EQ(w.prefs().getInt("L1_OverGuiZi112"), 0);  // set on the live panel only

  // Another panel now covers scene1. Switching the bowl off and on runs the script again, and this
  // time the normal look must win although flag 12 is already set.
  w.openPanel("other", scenePanel("other", 2));
  b->setActive(false);
  b->setActive(true);
  EXPECT_FALSE(b->find("ok")->activeSelf());
  EXPECT_TRUE(b->find("nor")->activeSelf());
}

// Board "board" of panel NAME: marks "1" … "4" for scene1's flags 1, 2, event 1 and 4, and
// maybe one more child that nothing shows.
std::string checkBoard(const std::string& name, bool extraChild) {
  // The marks' names match the numbers of the checks: mark 3 belongs to checkTrans3 and
  // checkbool3, the event flag. They start inactive, so a standing mark is the board's doing.
  std::string marks = R"({ "name": "1", "active": false }, { "name": "2", "active": false }, { "name": "3", "active": false },
      { "name": "4", "active": false })";
  if (extraChild) marks += R"(, { "name": "lid", "active": false })";
  return scenePanel(name, 2, "", R"({ "name": "board", "components": [ { "type": "L3_3_jce",
      "checkTrans1": "scene1", "checkbool1": "isOver1", "checkTrans2": "scene1", "checkbool2": "isOver2",
      "checkTrans3": "scene1", "checkbool3": "eventOver1", "checkTrans4": "scene1", "checkbool4": "isOver4" } ],
      "children": [)" + marks + "] }");
}

TEST_F(LevelScriptTest, TheCheckBoardShowsEachHeldFlagAndCompletesOnlyWhenEveryChildStands) {
  w.enterLevel();
  scenePanel_common* s1 = w.scene("scene1");
  // The first and third checks hold, so marks 1 and 3 stand and mark 2 does not.
  s1->Over1();
  s1->OverEvent1();
  ed::Node* check = w.openPanel("check", checkBoard("check", false));
  int* reports = w.countReports(check->find("board"));
  EXPECT_TRUE(check->find("board/1")->activeSelf());
  EXPECT_FALSE(check->find("board/2")->activeSelf());
  EXPECT_TRUE(check->find("board/3")->activeSelf());

  s1->Over2();
  s1->Over4();
  // The board looks when it is shown, so the panel is closed and opened again after the flags
  // change. The report counter stays on the same node.
  w.back();
  w.open("check");
  w.run(0.2);
  EXPECT_TRUE(check->find("board/4")->activeSelf());
  EXPECT_EQ(*reports, 1);
  // completed where it stands: nothing is left due for the next start
  ed::Node* fresh = w.openPanel("fresh", checkBoard("fresh", false));
  int* freshReports = w.countReports(fresh->find("board"));
  w.run(0.2);
  EXPECT_EQ(*freshReports, 1);
  EXPECT_EQ(w.prefs().getString("CompletionsDue" + std::to_string(GameManager::cur_level)), "");

  w.back();
  // Four marks stand here as well, but the lid is a fifth child that no check turns on, so the
  // board is never complete.
  ed::Node* lidded = w.openPanel("lidded", checkBoard("lidded", true));
  int* lidReports = w.countReports(lidded->find("board"));
  w.run(0.2);
  EXPECT_TRUE(lidded->find("board/4")->activeSelf());
  EXPECT_EQ(*lidReports, 0);  // the fifth child never stands
}

TEST_F(LevelScriptTest, TheLevelEightCheckCompletesOnceBothFlagsAreSet) {
  w.enterLevel();
  w.panel("scene3", scenePanel("scene3", 3));
  w.open("scene3");
  // CallObjName names the panel whose flags are watched, so scene3 is opened first.
  ed::Node* check = w.openPanel("l8", scenePanel("l8", 4, "", R"({ "name": "check", "components": [ { "type": "jiance_l8",
      "CallObjName": "scene3" } ] })"));
  int* reports = w.countReports(check->find("check"));
  w.frame();
  w.scene("scene3")->Over15();
  w.run(0.2);
  EXPECT_EQ(*reports, 0);
  // The panel stays open from one flag to the next, so the check must notice a new flag while it
  // is showing, unlike the board above.
  w.scene("scene3")->Over16();
  w.run(0.2);
  EXPECT_EQ(*reports, 1);
}

// ---- item viewers, pieces and choices

TEST_F(LevelScriptTest, PiecesComeTogetherOneShowingAtATimeAndAreUsedUpForTheWhole) {
  w.enterLevel();
  // Three of the items carry the prefix that ContainsName asks for; L4_other is there to prove
  // that it does not count.
  for (const char* item : {"L4_sui1", "L4_sui2", "L4_sui3", "L4_other"}) w.scenes().getItem(item);
  w.frame();
  // useItemCount 3 is the number of pieces needed. The children of root bear the items' names,
  // which is how the selected item finds its picture.
  const std::string closeup = scenePanel("suiPanel", 5, R"(, { "type": "event_sui", "ContainsName": "L4_sui",
      "GetItemName": "L4_photo", "useItemCount": 3 })", R"({ "name": "root", "children": [ { "name": "L4_sui1", "active": false },
      { "name": "L4_sui2", "active": false }, { "name": "L4_sui3", "active": false } ] },
      { "name": "key", "active": false },
      { "name": "return", "rect": { "pos": [-300, 0] }, "components": [ { "type": "Image" } ] })");
  w.panel("suiPanel", closeup);
  // The selection has to come before the opening, since the close-up goes by the selected item.
  w.select("L4_sui1");
  ed::Node* panel = w.open("suiPanel");
  EXPECT_TRUE(panel->find("root/L4_sui1")->activeSelf());
  w.tap("suiPanel/return");
  EXPECT_NE(PanelManager::GetInstance()->panelList.back().get(), panel);

  w.select("L4_sui2");
  w.open("suiPanel");  // the same close-up, kept by the panel stack
  EXPECT_TRUE(panel->find("root/L4_sui2")->activeSelf());
  w.tap("suiPanel/return");
  // This is the third opening but not a third piece: the count stays at two, so the key stays
  // hidden and no piece is used up.
  w.select("L4_other");
  w.open("suiPanel");
  EXPECT_FALSE(panel->find("key")->activeSelf());
  EXPECT_NE(w.slot("L4_sui1"), nullptr);
  w.tap("suiPanel/return");

  // The third piece makes three of three: the key appears, the pieces leave the bar and L4_photo
  // comes in.
  w.select("L4_sui3");
  w.open("suiPanel");
  EXPECT_TRUE(panel->find("key")->activeSelf());
  // The bar is read after a frame so that it can catch up with the changed inventory.
  w.frame();
  for (const char* used : {"L4_sui1", "L4_sui2", "L4_sui3"}) EXPECT_EQ(w.slot(used), nullptr) << used;
  EXPECT_NE(w.slot("L4_photo"), nullptr);
  EXPECT_EQ(w.store().GetInventory(), "L4_photo") << "the whole is saved, or a restart would lose it with its pieces";
  EXPECT_NE(w.slot("L4_other"), nullptr);
  w.tap("suiPanel/return");
  w.frame();
  EXPECT_EQ(PanelManager::GetInstance()->GetPanel("suiPanel"), nullptr);  // done: dropped on the way back
}

TEST_F(LevelScriptTest, TheSecondChoiceOpensOnlyWhatTheSecondChoiceNames) {
  // The rows hold language, number and text below a header. The template asks for 30 and 31 only;
  // 12, the question, is the script's own number, so it must be in the sheet too.
  otherInfo::readInto("t", fixture::sheet({{"h"}, {"USA", "12", "Which one?"}, {"USA", "30", "Left"}, {"USA", "31", "Right"}}),
                      otherInfo::langhuageDire);
  // The doors belong to scene1, so they must be in its template before enterLevel opens it.
  w.panel("scene1", scenePanel("scene1", 1, "", R"({ "name": "openGuiziRoot", "children": [ { "name": "leftDoor", "active": false },
      { "name": "rightDoor", "active": false } ] })"));
  w.enterLevel();
  // open1 and open2 are paths from the choice itself, so "../leftPrize" is its sibling; openStr1
  // and openStr2 are paths inside the panel that CallObjName names.
  const std::string choice = R"({ "name": "choice", "components": [ { "type": "seleOBJ", "CallObjName": "scene1",
      "open1": "../leftPrize", "open2": "../rightPrize", "openStr1": "openGuiziRoot/leftDoor", "openStr2": "openGuiziRoot/rightDoor",
      "sele1TextID": 30, "sele2TextID": 31 } ],
      "children": [ { "name": "Text", "components": [ { "type": "Text" } ] },
        { "name": "sele1", "rect": { "pos": [-200, 0] }, "components": [ { "type": "Image" } ], "children": [ { "name": "Text", "components": [ { "type": "Text", "raycastTarget": false } ] } ] },
        { "name": "sele2", "rect": { "pos": [200, 0] }, "components": [ { "type": "Image" } ], "children": [ { "name": "Text", "components": [ { "type": "Text", "raycastTarget": false } ] } ] } ] },
      { "name": "leftPrize", "active": false }, { "name": "rightPrize", "active": false })";
  ed::Node* view = w.openPanel("choose", scenePanel("choose", 2, "", choice));
  EXPECT_EQ(view->find("choice/Text")->getComponent<ed::Text>()->text, "Which one?");
  EXPECT_EQ(view->find("choice/sele2/Text")->getComponent<ed::Text>()->text, "Right");
  w.tap("choose/choice/sele2");
  EXPECT_FALSE(view->find("choice")->activeSelf());
  // The choice is already hidden here, yet its prize and door must still open, so this run gives
  // them time.
  w.run(0.2);
  ed::Node* scene1 = PanelManager::GetInstance()->GetPanel("scene1");
  EXPECT_TRUE(view->find("rightPrize")->activeSelf());
  EXPECT_FALSE(view->find("leftPrize")->activeSelf());
  EXPECT_TRUE(scene1->find("openGuiziRoot/rightDoor")->activeSelf());
  EXPECT_FALSE(scene1->find("openGuiziRoot/leftDoor")->activeSelf());
}

TEST_F(LevelScriptTest, TheLetterPictureFollowsTheLanguage) {
  w.enterLevel();
  // Both kinds of Chinese share one picture, and Korean uses the same one as English.
  struct Case {
    ed::SystemLanguage language;
    const char* suffix;
  } cases[] = {{ed::SystemLanguage::ChineseTraditional, "_c"}, {ed::SystemLanguage::Chinese, "_c"},
               {ed::SystemLanguage::Japanese, "_r"}, {ed::SystemLanguage::Korean, "_u"}, {ed::SystemLanguage::English, "_u"}};
  for (const Case& c : cases) {
    w.device->setForcedLanguage(c.language);
    EXPECT_STREQ(zhi1OBJCC::languageSuffix(), c.suffix);
  }
  // Korean leads to the suffix _u, so the file below is the one the letter should load. Its name
  // is the selected item's name plus the suffix.
  w.device->setForcedLanguage(ed::SystemLanguage::Korean);
  w.assets.write("rj/L2_lianaiglzhi1_u.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200"></svg>)");
  w.scenes().getItem("L2_lianaiglzhi1");
  w.frame();
  w.select("L2_lianaiglzhi1");
  ed::Node* letter = w.openPanel("letter", scenePanel("letter", 3, R"(, { "type": "zhi1OBJCC" })",
      R"({ "name": "image", "components": [ { "type": "Image" } ] }, { "name": "return", "rect": { "pos": [-300, 0] }, "components": [ { "type": "Image" } ] })"));
  auto* picture = letter->find("image")->getComponent<ed::Image>();
  EXPECT_EQ(picture->sprite, "rj/L2_lianaiglzhi1_u");
  // The template gives no size, so 300 by 200 must come from the picture.
  EXPECT_EQ(letter->find("image")->rect.size, (ed::Vec2{300, 200}));
}

// The shipped note panel: the bar opens it for any "zhi" item and calls "show" on every selection,
// so a second note chosen while it is open takes the place of the first.
TEST_F(LevelScriptTest, ANoteIsShownLargeAndASecondNoteReplacesIt) {
  // Uses the real panel file, so a change to its node names or components can break this test.
  w.assets.write("Event_zhi.json", w.shipped("Event_zhi.json"));
  for (const char* note : {"A_zhi1", "A_zhi2"})
    w.assets.write(std::string("item/") + note + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200"></svg>)");
  w.enterLevel();
  w.scenes().getItem("A_zhi1");
  w.scenes().getItem("A_zhi2");
  w.frame();
  w.select("A_zhi1");
  // Selecting the note is what opens the panel; it gets 0.8 s to appear.
  w.run(0.8);
  ed::Node* note = w.view("Event_zhi");
  ASSERT_NE(note, nullptr);
  auto* picture = note->find("image")->getComponent<ed::Image>();
  EXPECT_EQ(picture->sprite, "item/A_zhi1");
  EXPECT_EQ(note->find("image")->rect.size, (ed::Vec2{300, 200}));
  EXPECT_TRUE(note->find("return")->activeSelf());
  // The panel is not opened again and no frame is run: the same Image must change its sprite
  // within the selection.
  w.select("A_zhi2");
  EXPECT_EQ(picture->sprite, "item/A_zhi2");
  // Such a line would mean that the call to "show" found no component to take it.
  EXPECT_FALSE(w.log.contains("has no receiver"));
}

TEST_F(LevelScriptTest, ThePhoneMessageIsInThePlayersLanguage) {
  w.enterLevel();
  w.device->setForcedLanguage(ed::SystemLanguage::Japanese);
  // The character takes three bytes in UTF-8, so the three-byte prefix is exactly one character.
  EXPECT_EQ(Event_phone::message().substr(0, 3), "私");
  // German has no message of its own here and gets the English one.
  w.device->setForcedLanguage(ed::SystemLanguage::German);
  EXPECT_EQ(Event_phone::message().substr(0, 6), "I need");
}

TEST_F(LevelScriptTest, APassingTextFadesOutAndIsGone) {
  w.enterLevel();
  ed::Node* view = w.openPanel("passing", scenePanel("passing", 2, "", R"({ "name": "words", "components": [ { "type": "Text", "text": "Gone",
      "color": [1, 1, 1, 0.2] }, { "type": "deleItem" } ] })"));
  w.frame();
  ed::Node* words = view->find("words");
  // The template's alpha is 0.2, so a value above 0.9 shows that the script begins the fade from
  // full strength.
  EXPECT_GT(words->getComponent<ed::Text>()->color.a, 0.9f);
  w.run(2);
  EXPECT_LT(words->getComponent<ed::Text>()->color.a, 0.6f);
  // After about 4.1 s the node is removed from the view, so WORDS must not be used any more; the
  // test looks the name up again instead.
  w.run(2.1);
  EXPECT_EQ(view->find("words"), nullptr);
}

TEST_F(LevelScriptTest, ATimedStepCompletesAfterItsTime) {
  w.enterLevel();
  ed::Node* view = w.openPanel("timed", scenePanel("timed", 2, "", R"({ "name": "step", "components": [ { "type": "playani", "time": 1.5 } ] })"));
  int* reports = w.countReports(view->find("step"));
  // 1.4 s is just short of the step's 1.5 s and 1.7 s is just past it, which pins the moment and
  // shows a single report.
  w.run(1.4);
  EXPECT_EQ(*reports, 0);
  w.run(0.3);
  EXPECT_EQ(*reports, 1);
}

}  // namespace
