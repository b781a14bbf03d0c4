// The level scripts that talk: the opening conversation of level 1, the step ends, and the lost
// try of level 7 with its conversation.
#include <gtest/gtest.h>

#include "tests/game/puzzles/LevelWorld.h"

namespace {

// A scene panel template NAME of scene SCENE with EXTRA components and CHILDREN.
std::string scenePanel(const std::string& name, int scene, const std::string& extra = "", const std::string& children = "") {
  // EXTRA follows the scenePanel_common entry in the component list, so it must begin with a
  // comma; CHILDREN fills its own list and must not.
  return R"({ "name": ")" + name + R"(", "rect": { "size": [1280, 720] }, "components": [ { "type": "Image" },
      { "type": "scenePanel_common", "Cur_scene": )" + std::to_string(scene) + "}" + extra + R"(], "children": [)" + children + "] }";
}

// gtest builds a new fixture object for each test, so each test gets its own LevelWorld.
class LevelConversationTest : public ::testing::Test {
 protected:
  LevelWorld w;
};

TEST_F(LevelConversationTest, TheOpeningConversationPlaysOncePerInstallThenItsAnimationRunsOut) {
  w.enterLevel();
  const std::string anim = R"({ "name": "anim", "active": false, "components": [ { "type": "Animator", "defaultState": "zengyang",
      "states": { "zengyang": { "length": 0.5, "loop": false } } } ] })";
  // One frame after opening, the conversation runs and is already marked in the prefs, while the
  // animation still waits for its end.
  ed::Node* opening = w.openPanel("opening", scenePanel("opening", 2, R"(, { "type": "talkLevel1_1" })", anim));
  w.frame();
  EXPECT_EQ(w.prefs().getInt("level1_1"), 1);
  EXPECT_EQ(w.talking(), 1);
  EXPECT_FALSE(opening->find("anim")->activeSelf());
  w.endTalk();
  EXPECT_TRUE(w.log.contains("正在播放"));
  // One second outlasts the 0.5 s state, which does not loop. The node is hidden both before and
  // after, so the two log lines are what show that it played in between.
  w.run(1);
  EXPECT_FALSE(opening->find("anim")->activeSelf());
  EXPECT_TRUE(w.log.contains("关闭"));

  // A different panel in the same world, so the mark in the prefs is what keeps the script quiet.
  // It then leaves the animation node alone too.
  ed::Node* again = w.openPanel("openingAgain", scenePanel("openingAgain", 3, R"(, { "type": "talkLevel1_1" })",
                                                          R"({ "name": "anim", "active": true })"));
  w.run(0.5);
  EXPECT_EQ(w.talking(), 0);
  EXPECT_TRUE(again->find("anim")->activeSelf());  // as the template has it
}

TEST_F(LevelConversationTest, ALaterLevelsOpeningPlaysOncePerInstallAndAMissingIdIsLogged) {
  w.enterLevel();
  w.openPanel("opening", scenePanel("opening", 1, R"(, { "type": "talkLevelOpening", "talkID": 3 })"));
  w.frame();
  EXPECT_EQ(w.talking(), 3);
  EXPECT_EQ(w.prefs().getInt("levelTalk3"), 1);
  w.endTalk();
  // The mark is kept under the conversation's number, levelTalk3, so another panel with the same
  // talkID stays silent.
  w.openPanel("openingAgain", scenePanel("openingAgain", 2, R"(, { "type": "talkLevelOpening", "talkID": 3 })"));
  w.frame();
  EXPECT_EQ(w.talking(), 0);

  w.openPanel("unnamed", scenePanel("unnamed", 3, R"(, { "type": "talkLevelOpening" })"));
  w.frame();
  EXPECT_EQ(w.talking(), 0);
  EXPECT_TRUE(w.log.contains("talkLevelOpening on unnamed names no conversation"));
}

TEST_F(LevelConversationTest, AStepEndTalksThenShowsItsAnimationAndTipAndGoesHome) {
  // Each row gives a script, the number of its conversation and the child it shows afterwards.
  struct Member {
    const char* type;
    int talk;
    const char* anim;
  } members[] = {{"level_1_daozihua", 2, "anim1"}, {"level_1_daozihua1", 3, "anim2"}, {"level_1_daozihua2", 4, "anim3"}};
  for (const Member& m : members) {
    SCOPED_TRACE(m.type);
    // A new world for each script, because the run before it ended at home in the loading scene.
    LevelWorld level;
    level.enterLevel();
    std::string name = std::string("end_") + m.type;
    ed::Node* view = level.openPanel(name, scenePanel(name, 2, "", std::string(R"({ "name": "script", "components": [ { "type": ")") +
                                                                       m.type + R"(" } ] }, { "name": ")" + m.anim + R"(", "active": false })"));
    EXPECT_EQ(GameManager::GetInstance()->GetIsPassOver(), 0);  // a stage end is not the end of the game
    // 0.9 s is too early and 1.1 s is late enough, which pins the pause before the talk at about
    // one second.
    level.run(0.9);
    EXPECT_EQ(level.talking(), 0);
    level.run(0.2);
    EXPECT_EQ(level.talking(), m.talk);
    level.endTalk();
    EXPECT_TRUE(view->find(m.anim)->activeSelf());
    EXPECT_TRUE(level.tipShown(1));
    // Going home waits until the animation and the tip have had their time.
    level.run(4);
    EXPECT_EQ(GameManager::cur_level, GameManager::kHomeMarker);
    EXPECT_EQ(level.world.sceneName(), "loading");
  }
}

TEST_F(LevelConversationTest, LosingLevelSevenErasesItRestartsItAndItsConversationPlaysOnce) {
  w.levelExists(7);
  w.enterLevel();
  // The level is switched by hand after entering, so that the entries stored next belong to level
  // 7.
  GameManager::cur_level = 7;
  w.store().ChangeOPState("L7_lamp", true);
  w.store().addCanOpenName("4", 2);
  w.panel("lost", scenePanel("lost", 3, R"(, { "type": "GameOverLook" })"));
  w.open("lost");
  // The erasing happens on opening, before a frame is run; the restart itself comes about two
  // seconds later.
  EXPECT_EQ(w.prefs().getInt("lookGS"), 1);
  EXPECT_FALSE(w.store().GetOPState("L7_lamp", false));
  EXPECT_EQ(w.store().GetAllCanOpenName(7, 2), "");
  w.run(2.1);
  EXPECT_EQ(GameManager::cur_level, 7);
  EXPECT_EQ(w.prefs().getInt("curLevel"), 7);
  EXPECT_EQ(w.world.sceneName(), "loading");

  // A second world plays the part of the restarted level, so the mark has to be set in its prefs
  // by hand.
  LevelWorld level7;
  level7.prefs().setInt("lookGS", 1);  // what the lost try left behind
  level7.enterLevel();
  level7.openPanel("guishou", scenePanel("guishou", 2, R"(, { "type": "LookGuiShou" })"));
  level7.frame();
  // The mark is used up as conversation 5 starts, so the second panel below finds 0 and does not
  // talk.
  EXPECT_EQ(level7.talking(), 5);
  EXPECT_EQ(level7.prefs().getInt("lookGS"), 0);
  level7.endTalk();
  level7.openPanel("guishouAgain", scenePanel("guishouAgain", 3, R"(, { "type": "LookGuiShou" })"));
  level7.frame();
  EXPECT_EQ(level7.talking(), 0);
}

}  // namespace
