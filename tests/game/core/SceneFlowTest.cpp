// The scene flow: the loading scene's choice after its second, the immediate choice, the dots of
// the loading label, the settings holder, the log writer and the game-info record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/resources/PicturesAhead.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LogManager.h"
#include "game/core/SceneLoadManager.h"
#include "game/core/SettingManager.h"
#include "game/core/cofigInfo.h"
#include "game/core/loadingText.h"
#include "tests/game/core/CoreWorld.h"

namespace {

// Drives the change from one scene to the next inside a CoreWorld and then checks the small core
// helpers around it. SetUp writes three minimal scenes before a test body runs; a test then puts a
// level in the static GameManager::cur_level, loads "loading" and steps time until
// SceneLoadManager picks "home" or "gameScene". Because the level is static and not part of the
// world, a test that depends on it sets it first, directly or through loadLevel. The log and
// game-info tests at the end need no world and do not use the fixture.
class SceneFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.assets.write("scenes/loading.json", R"({ "name": "loading", "children": [
        { "name": "SceneLoadManager", "components": [ { "type": "SceneLoadManager" } ] } ] })");
    w.assets.write("scenes/home.json", R"({ "name": "home", "children": [ { "name": "homeMarker" } ] })");
    w.assets.write("scenes/gameScene.json", R"({ "name": "gameScene", "children": [ { "name": "gameMarker" } ] })");
  }
  CoreWorld w;
};

TEST_F(SceneFlowTest, TheLoadingSceneChoosesAfterOneSecond) {
  struct Case {
    int level;
    const char* scene;
  };
  // The cases sit on both edges of the playable range: 1 and 8 lead to the game scene, while 0 and
  // 9 go home like the far values -1 and 122.
  for (Case c : {Case{122, "home"}, Case{9, "home"}, Case{-1, "home"}, Case{0, "home"}, Case{3, "gameScene"},
                 Case{8, "gameScene"}, Case{1, "gameScene"}}) {
    GameManager::cur_level = c.level;
    w.world.loadScene("loading");
    // A requested load takes effect in the next step, so the scene name is read only after one
    // frame.
    w.world.step(0.02f);
    ASSERT_EQ(w.world.sceneName(), "loading");
    // 0.02 s plus 0.9 s stays just short of the second; the further 0.2 s below brings it to about
    // 1.12 s, past the choice.
    w.run(0.9);
    EXPECT_EQ(w.world.sceneName(), "loading") << c.level;
    w.run(0.2);
    EXPECT_EQ(w.world.sceneName(), c.scene) << c.level;
  }
}

TEST_F(SceneFlowTest, EnteringALevelGoesThroughLoadingToTheGameScene) {
  w.panel("game3/scene/scene1", "scene1");
  GameManager* gm = GameManager::GetInstance();
  gm->loadLevel(3);
  w.world.step(0.02f);
  EXPECT_EQ(w.world.sceneName(), "loading");
  w.run(1.1);
  EXPECT_EQ(w.world.sceneName(), "gameScene");
  EXPECT_EQ(GameManager::cur_level, 3);
  EXPECT_EQ(GameManager::GetInstance(), gm);  // the manager outlives both scene changes
}

TEST_F(SceneFlowTest, OnTheWayToALevelThePicturesOfItsFirstViewsAreDecodedAhead) {
  // Takes the place of the decoding service and only records what it is asked for, one inner list
  // per call, so that the number of requests can be checked as well as their contents.
  struct RecordedAhead : ed::PicturesAhead {
    void decodeAhead(const std::vector<ed::PictureUse>& pictures) override { asked.push_back(pictures); }
    std::vector<std::vector<ed::PictureUse>> asked;
  };
  auto ahead = std::make_shared<RecordedAhead>();
  w.world.setService<ed::PicturesAhead>(ahead);
  // The first view has a picture of its own and names a second panel, "near", in str1. The request
  // has to follow that name to find the second picture.
  w.panel("game3/scene/scene1", "scene1",
          R"(, "components": [{ "type": "Image", "sprite": "game3/scene1_bg" }, { "type": "scenePanel_common", "str1": "near" }])");
  w.panel("game3/scene/near", "near", R"(, "components": [{ "type": "Image", "sprite": "game3/near_bg" }])");
  GameManager::cur_level = 3;
  w.world.loadScene("loading");
  // A tenth of a second is far less than the loading scene's wait, so the request is made while
  // "loading" is still up.
  w.run(0.1);
  ASSERT_EQ(ahead->asked.size(), 1u);
  // The order counts in this comparison: the first view's own picture, then that of the view it
  // leads to.
  std::vector<ed::PictureUse> firstViews{{"game3/scene1_bg", {}}, {"game3/near_bg", {}}};
  EXPECT_EQ(ahead->asked[0], firstViews);

  GameManager::cur_level = 0;  // on the way home: nothing of a level
  w.world.loadScene("loading");
  w.run(0.1);
  EXPECT_EQ(ahead->asked.size(), 1u);
}

// Calls onLoadeOver directly, with no second of waiting. Zero requests nothing, a negative level
// goes home and a positive one goes to the game scene, even 122, which the timed choice sends
// home.
TEST_F(SceneFlowTest, TheImmediateChoiceIgnoresLevelZero) {
  auto* manager = w.world.createNode("m")->addComponent<SceneLoadManager>();
  GameManager::cur_level = 0;
  manager->onLoadeOver();
  EXPECT_FALSE(w.world.sceneLoadPending());
  GameManager::cur_level = -3;
  manager->onLoadeOver();
  w.world.step(0.02f);
  EXPECT_EQ(w.world.sceneName(), "home");
  GameManager::cur_level = 122;  // no upper bound here
  // The earlier manager was made before the change to "home", so a new node and component are
  // created instead of using the old pointer.
  w.world.createNode("m")->addComponent<SceneLoadManager>()->onLoadeOver();
  w.world.step(0.02f);
  EXPECT_EQ(w.world.sceneName(), "gameScene");
}

TEST_F(SceneFlowTest, TheLoadingLabelTypesFiveDotsEachSecondAndStartsAgain) {
  ed::Node* node = w.world.createNode("loadingText");
  auto* text = node->addComponent<ed::Text>();
  // The starting word must be gone after the first step: the loop accepts nothing but dots, and
  // the first recorded length is 0.
  text->text = "Loading";
  node->addComponent<loadingText>();
  std::vector<size_t> lengths;
  // 150 frames of 0.02 s make 3 s, enough to see the dots start again twice.
  for (int frame = 0; frame < 150; ++frame) {
    w.world.step(0.02f);
    EXPECT_EQ(text->text, std::string(text->text.size(), '.'));
    lengths.push_back(text->text.size());
  }
  EXPECT_EQ(lengths.front(), 0u);
  EXPECT_EQ(*std::max_element(lengths.begin(), lengths.end()), 5u);
  int restarts = 0;
  // A frame with fewer dots than the one before it marks a restart; growing or equal lengths add
  // nothing.
  for (size_t i = 1; i < lengths.size(); ++i) restarts += lengths[i] < lengths[i - 1];
  EXPECT_EQ(restarts, 2);  // at 1 s and at 2 s
  EXPECT_EQ(lengths[25], 2u);  // half a second in: two of five
}

TEST_F(SceneFlowTest, ALoadingLabelWithoutTextIsReportedNotFatal) {
  w.world.createNode("bare")->addComponent<loadingText>();
  // 1.5 s is longer than one round of dots, so the missing label is met beyond the first frames
  // too.
  w.run(1.5);
  EXPECT_TRUE(w.log.contains("has no text label"));
}

TEST_F(SceneFlowTest, TheFirstSettingsHolderStaysRegisteredAndEveryOneIsKept) {
  const char* holder = R"({ "name": "home", "children": [
      { "name": "SettingManager", "components": [ { "type": "SettingManager", "提示查看提示配置": "hintReminder" } ],
        "children": [ { "template": "settings/hintReminder", "name": "hintReminder" } ] } ] })";
  // Replaces the plain home scene from SetUp, so it has to be written before "home" is loaded. The
  // odd key in the holder refers by name to its child "hintReminder", which is made from a
  // template.
  w.assets.write("scenes/home.json", holder);
  w.world.loadScene("home");
  w.world.step(0.02f);
  SettingManager* first = SettingManager::Instance();
  ASSERT_NE(first, nullptr);
  TiptipSettingSCOB* settings = first->提示查看提示配置.get();
  ASSERT_NE(settings, nullptr);
  // The times may be tuned freely; the test asks only that each is above zero.
  EXPECT_GT(settings->提醒玩家查看提示场景停留时间_秒, 0);
  EXPECT_GT(settings->提醒间隔时间_秒, 0);
  EXPECT_GT(settings->提醒自动消失时间_秒, 0);

  // Going away and coming back builds the home scene a second time, and with it a second holder.
  w.world.loadScene("gameScene");
  w.world.step(0.02f);
  w.world.loadScene("home");
  w.world.step(0.02f);
  EXPECT_EQ(SettingManager::Instance(), first);
  std::vector<SettingManager*> all;
  w.world.persistentRoot()->getComponentsInChildren(all, true);
  // One holder per load of "home": the later one does not replace the first as Instance, but it is
  // not removed either.
  EXPECT_EQ(all.size(), 2u);
}

TEST(LogManagerTest, WritesTheMarkerLineBeforeTheMessage) {
  // The capture must exist before Log is called. Marker and message then arrive as one entry with
  // a line break inside, not as two.
  ed::LogCapture log;
  LogManager::Instance().Log("x");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "------QX--------\nx");
}

TEST(cofigInfoTest, ReadsTheTwoIntegersAndSurvivesAnythingElse) {
  struct Case {
    const char* json;
    int state, comment;
  };
  // Each field is read on its own, so a missing state does not spoil comment. A string "1", the
  // fraction 2.5, 1e99 (too big for an int), an array and text that is not JSON all leave 0.
  for (Case c : {Case{R"({"state":1,"comment":1})", 1, 1}, Case{R"({"comment":1})", 0, 1},
                 Case{R"({"state":"1","comment":2.5})", 0, 0}, Case{"[1,2]", 0, 0}, Case{"<html>", 0, 0},
                 Case{"", 0, 0}, Case{R"({"state":1e99})", 0, 0}}) {
    cofigInfo info = cofigInfo::CreateFromJSON(c.json);
    EXPECT_EQ(info.state, c.state) << c.json;
    EXPECT_EQ(info.comment, c.comment) << c.json;
  }
}

}  // namespace
