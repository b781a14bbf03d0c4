// The game manager: level flow, coins, hint requests, the global pop-ups, the waiting overlay and
// the network check.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelContent.h"
#include "game/menus/homePanel.h"
#include "game/rooms/gameSceneManager.h"
#include "tests/game/core/CoreWorld.h"

namespace {

// Exercises the game manager in a world whose network, date and assets the test controls. SetUp
// writes the canvases, panel templates, level views and hint pages before the manager is created
// and stepped once, so a test only has to remove a piece or set preferences to reach its case.
// Requests depend on the static cur_level and, in level 1, on the stored step, which are therefore
// set first. Results are read from preferences, from the manager's static panel handles and by
// counting children of Canvas_ui/Root.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.canvases();
    for (const char* path : {"help/helpPanel", "Prefabs/public/storePanel", "Prefabs/public/waiting",
                             "Prefabs/public/NoNetPanel", "Prefabs/public/tipPanel", "Prefabs/public/messageBox"}) {
      std::string p = path;
      // The node takes the last part of the path as its name, so help/helpPanel gives helpPanel,
      // the name the counters below look for.
      w.panel(p, p.substr(p.rfind('/') + 1));
    }
    // Every level and hint set is there unless a test takes it away.
    for (int level = 1; level <= GameManager::Max_level; ++level) w.panel(LevelContent::firstView(level), "scene1");
    // Ten hint sets are needed because stages 2 and 3 of level 1 use sets 9 and 10.
    for (int set = 1; set <= 10; ++set)
      w.assets.write("help/" + std::to_string(set) + "/1.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    gm = GameManager::GetInstance();
    w.world.step(0.02f);  // start
  }
  void remove(const std::string& file) {
    std::filesystem::remove(std::filesystem::path(w.assets.path()) / file);
    // A template loaded earlier could still be served from the cache after its file is gone.
    ed::Resources::clearCache();
  }
  // Nodes already marked for destruction are not counted, so a closing panel does not pass for an
  // open one.
  int helpPanels() { return w.childrenNamed(w.uiRoot(), "helpPanel"); }
  int stores() { return w.childrenNamed(w.uiRoot(), "storePanel"); }

  CoreWorld w;
  GameManager* gm = nullptr;
};

TEST_F(GameManagerTest, StartsFromTheDocumentedValues) {
  EXPECT_EQ(GameManager::cur_level, 1);
  EXPECT_FLOAT_EQ(GameManager::sceneAnimTime, 0.6f);
  EXPECT_EQ(GameManager::GameID, "613");
  EXPECT_EQ(gm->node()->name(), "GameManager");
  EXPECT_TRUE(gm->node()->persistent());
  // With no goldCount stored the balance reads as 3; later tests count from this value.
  EXPECT_EQ(gm->getGoldCount(), 3);
  EXPECT_EQ(gm->GetCurLevel(), 1);
  EXPECT_EQ(GameManager::GetLevel1Step(), 1);
  EXPECT_TRUE(GameManager::adShowLevelURL.ends_with("/ads/"));
  EXPECT_TRUE(GameManager::MoreGameURL.ends_with("/pemka/"));
}

// The argument is the level being entered. Entering level 1 from level 1 is only a change of
// stage, so the finished mark waits until level 2 is entered.
TEST_F(GameManagerTest, PassingToTheNextLevelMarksThisOneFinished) {
  GameManager::cur_level = 1;
  GameManager::passLevel(1);  // a later stage of level 1
  EXPECT_FALSE(GameManager::GetPassLevel(1));
  GameManager::passLevel(2);
  EXPECT_TRUE(GameManager::GetPassLevel(1));
  EXPECT_EQ(GameManager::cur_level, 2);
}

// Level 9 is stored as the current level like another, and the finished mark is an entry of its
// own, so loading level 3 afterwards changes curLevel but leaves IsPassOver at 1.
TEST_F(GameManagerTest, LoadingALevelAboveTheLastFinishesTheGame) {
  gm->loadLevel(9);
  EXPECT_EQ(w.prefs().getInt("IsPassOver"), 1);
  EXPECT_EQ(w.prefs().getInt("curLevel"), 9);
  EXPECT_EQ(GameManager::cur_level, 9);
  EXPECT_TRUE(w.world.sceneLoadPending());

  gm->loadLevel(3);
  EXPECT_EQ(gm->GetCurLevel(), 3);
  EXPECT_EQ(gm->GetIsPassOver(), 1);  // stays finished
}

TEST_F(GameManagerTest, AStoredLevelBelowTheFirstPlaysLevelOne) {
  for (int stored : {0, -4}) {
    w.prefs().setInt("curLevel", stored);
    EXPECT_EQ(gm->GetCurLevel(), 1) << stored;
  }
}

// Passing level 3 still records it as finished, but without a view for level 4 the manager sets
// cur_level to the home marker and leaves curLevel at 3, so the saved level remains one that can
// be played.
TEST_F(GameManagerTest, ALevelWithoutContentIsNeverEnteredNorKeptAsTheCurrentLevel) {
  remove("game4/scene/scene1.json");
  GameManager::cur_level = 3;
  gm->SetCurLevel(3);
  GameManager::passLevel(4);  // level 3's door
  EXPECT_TRUE(GameManager::GetPassLevel(3)) << "level 3 is finished all the same";
  EXPECT_EQ(GameManager::cur_level, GameManager::kHomeMarker);
  EXPECT_EQ(w.prefs().getInt("curLevel"), 3);
  EXPECT_TRUE(w.world.sceneLoadPending());
  EXPECT_TRUE(w.log.contains("level 4 has no content yet"));

  gm->loadLevel(5);  // a level that is there, after one that is not
  EXPECT_EQ(GameManager::cur_level, 5);
  EXPECT_EQ(w.prefs().getInt("curLevel"), 5);
}

// GetCurLevel falls back to the nearest lower level with content and stores that answer: 6 with 4,
// 5 and 6 missing becomes 3. A gap below the saved level does not matter, so 5 with only 4 missing
// stays 5.
TEST_F(GameManagerTest, ASavedLevelWithoutContentIsMendedToTheLastOneBelowIt) {
  struct Case {
    int saved;
    std::vector<int> missing;
    int played;
  };
  for (const Case& c : {Case{4, {4}, 3}, Case{6, {4, 5, 6}, 3}, Case{3, {2, 3}, 1}, Case{5, {4}, 5}}) {
    for (int level : c.missing) remove("game" + std::to_string(level) + "/scene/scene1.json");
    w.prefs().setInt("curLevel", c.saved);
    EXPECT_EQ(gm->GetCurLevel(), c.played) << c.saved;
    EXPECT_EQ(w.prefs().getInt("curLevel"), c.played) << c.saved;
    // Put the views back, or the next case would start with these levels missing as well.
    for (int level : c.missing) w.panel(LevelContent::firstView(level), "scene1");
  }
}

// Twelve coins would cover the price, so the missing page alone stops the request. It must stop
// before the charge and before the Tips mark, and the store is not offered either.
TEST_F(GameManagerTest, AHintSetWithoutPagesIsNeverSold) {
  remove("help/4/1.svg");
  GameManager::cur_level = 4;
  w.prefs().setInt("goldCount", 12);
  gm->reqHelp();
  EXPECT_EQ(w.prefs().getInt("goldCount"), 12);
  EXPECT_FALSE(w.prefs().hasKey("Tips1_4"));
  EXPECT_EQ(helpPanels(), 0);
  EXPECT_EQ(stores(), 0);
}

// Only level 1 looks at the stage: 1, 2 and 3 give sets 1, 9 and 10. Level 4 at stage 2 still uses
// set 4.
TEST_F(GameManagerTest, HintSetFollowsTheStageOfLevelOne) {
  struct Case {
    int level, step, set;
  };
  for (Case c : {Case{1, 1, 1}, Case{1, 2, 9}, Case{1, 3, 10}, Case{4, 2, 4}, Case{8, 1, 8}}) {
    GameManager::cur_level = c.level;
    GameManager::SetLevel1Step(c.step);
    EXPECT_EQ(GameManager::hintSet(), c.set) << c.level << "/" << c.step;
  }
}

// The 3 starting coins do not reach the price of 5, so the store opens instead. Reading that
// default must not write goldCount.
TEST_F(GameManagerTest, AFreshInstallOutsideLevelOneCannotAffordAHint) {
  GameManager::cur_level = 2;
  gm->reqHelp();
  EXPECT_EQ(stores(), 1);
  EXPECT_EQ(helpPanels(), 0);
  EXPECT_FALSE(w.prefs().hasKey("goldCount"));
  EXPECT_FALSE(w.prefs().hasKey("Tips1_2"));
}

// The charge is 12 - 5 = 7 and Tips1_5 records the set as paid. That mark, not the open panel,
// keeps later requests free.
TEST_F(GameManagerTest, AHintSetCostsFiveCoinsOnce) {
  GameManager::cur_level = 5;
  w.prefs().setInt("goldCount", 12);
  gm->reqHelp();
  EXPECT_EQ(helpPanels(), 1);
  EXPECT_EQ(w.prefs().getInt("goldCount"), 7);
  EXPECT_EQ(w.prefs().getInt("Tips1_5"), 1);

  gm->reqHelp();  // already open: not a second panel, not charged again
  EXPECT_EQ(helpPanels(), 1);
  EXPECT_EQ(w.prefs().getInt("goldCount"), 7);

  GameManager::helpPanelOBJ->setName("closing");
  w.world.destroy(GameManager::helpPanelOBJ.get());
  // The step completes the destruction, so the next request really opens a new panel.
  w.world.step(0.02f);
  gm->reqHelp();
  EXPECT_EQ(helpPanels(), 1);
  EXPECT_EQ(w.prefs().getInt("goldCount"), 7);
}

TEST_F(GameManagerTest, BoughtHintsOpenWithoutCharge) {
  GameManager::cur_level = 6;
  w.prefs().setInt("goldCount", 20);
  // Either entry is enough by itself; each is deleted at the end of its round so that it cannot
  // help the other one.
  for (const char* key : {"allTips6", "allTip"}) {
    w.prefs().setInt(key, 1);
    gm->reqHelp();
    EXPECT_EQ(helpPanels(), 1) << key;
    EXPECT_EQ(w.prefs().getInt("goldCount"), 20) << key;
    w.world.destroy(GameManager::helpPanelOBJ.get());
    w.world.step(0.02f);
    w.prefs().deleteKey(key);
  }
}

TEST_F(GameManagerTest, LevelOneHintsAreFreeWhileTheInfoSwitchIsOff) {
  GameManager::cur_level = 1;
  GameManager::SetLevel1Step(2);
  gm->reqHelp();
  EXPECT_EQ(helpPanels(), 1);
  EXPECT_FALSE(w.prefs().hasKey("goldCount"));
}

// Stage 2 is hint set 9, so the payment goes under Tips1_9 and leaves 7 - 5 = 2 coins. The second
// request finds set 9 paid, while stage 3 asks for set 10 and ends at the store.
TEST_F(GameManagerTest, WithTheInfoSwitchOnTheLaterStagesOfLevelOneAreCharged) {
  homePanel::isOpen = true;
  GameManager::cur_level = 1;
  GameManager::SetLevel1Step(2);
  w.prefs().setInt("goldCount", 7);
  gm->reqHelp();
  EXPECT_EQ(helpPanels(), 1);
  EXPECT_EQ(w.prefs().getInt("goldCount"), 2);
  EXPECT_EQ(w.prefs().getInt("Tips1_9"), 1);
  EXPECT_FALSE(w.prefs().hasKey("Tips1_1"));

  w.world.destroy(GameManager::helpPanelOBJ.get());
  w.world.step(0.02f);
  gm->reqHelp();
  EXPECT_EQ(helpPanels(), 1);
  EXPECT_EQ(w.prefs().getInt("goldCount"), 2);

  w.world.destroy(GameManager::helpPanelOBJ.get());
  w.world.step(0.02f);
  GameManager::SetLevel1Step(3);  // hint set 10 is not paid for and 2 coins are too few
  gm->reqHelp();
  EXPECT_EQ(helpPanels(), 0);
  EXPECT_EQ(stores(), 1);
}

// The 3 starting coins could not buy set 10, so the panel opens only because the two marks
// together waive the price. Nothing is recorded as bought.
TEST_F(GameManagerTest, WithTheInfoSwitchOnRatingAndWatchingMakeLevelOneFree) {
  homePanel::isOpen = true;
  GameManager::cur_level = 1;
  GameManager::SetLevel1Step(3);
  w.prefs().setInt("hasPJ", 1);
  w.prefs().setInt("lookVedio", 1);
  gm->reqHelp();
  EXPECT_EQ(helpPanels(), 1);
  EXPECT_FALSE(w.prefs().hasKey("Tips1_10"));
}

// Payment is settled even though a panel is open: 10 coins pay 5 for set 4 and 5 for set 5,
// leaving 0 and still one panel.
TEST_F(GameManagerTest, ARequestWhileTheHintPanelIsOpenStillPaysForALockedSet) {
  GameManager::cur_level = 4;
  w.prefs().setInt("goldCount", 10);
  gm->reqHelp();
  GameManager::cur_level = 5;  // the panel of level 4 is still open
  gm->reqHelp();
  EXPECT_EQ(helpPanels(), 1);
  EXPECT_EQ(w.prefs().getInt("goldCount"), 0);
  EXPECT_EQ(w.prefs().getInt("Tips1_5"), 1);
}

TEST_F(GameManagerTest, ARequestWithoutTheStoreTemplateIsLoggedAndSurvived) {
  w.assets.write("Prefabs/public/storePanel.json", "");
  GameManager::cur_level = 2;
  gm->reqHelp();
  EXPECT_EQ(stores(), 0);
  EXPECT_GT(w.log.lines().size(), 0u);
}

// setGoldCount adds its argument to the balance: 3 + 4 = 7, then 7 - 7 = 0. The remembered amount
// is the last argument, sign included, not a sum.
TEST_F(GameManagerTest, CoinGrantsAddAndRemember) {
  gm->setGoldCount(4);
  EXPECT_EQ(gm->getGoldCount(), 7);
  EXPECT_EQ(gm->GetCurrentAddGold(), 4);
  gm->setGoldCount(-7);
  EXPECT_EQ(gm->getGoldCount(), 0);
  EXPECT_EQ(w.prefs().getInt(GameManager::KEY_GetCurrentAddGold), -7);
}

TEST_F(GameManagerTest, InTheGameSceneTheCoinLabelAndTheOverlayFollow) {
  // Read from the inside out, this builds uiPanel/mask/root/Button_Gold/Text under the UI root,
  // the path where the manager looks for the coin label.
  ed::Node* label = w.world.createNode("Text", w.world.createNode("Button_Gold", w.world.createNode("root",
                        w.world.createNode("mask", w.world.createNode("uiPanel", w.uiRoot())))));
  auto* text = label->addComponent<ed::Text>();
  gm->setGoldCount(2);
  EXPECT_EQ(text->text, "");  // no game scene: nothing to refresh
  // The component marks the game scene. From now on the label shows the balance, 3 + 2 + 2 = 7,
  // and the waiting overlay goes under Canvas_ui/Root instead of Canvas_scene.
  w.world.createNode("gameSceneManager")->addComponent<gameSceneManager>();
  gm->setGoldCount(2);
  EXPECT_EQ(text->text, "X7");
  gm->showWaiting(0);
  EXPECT_EQ(GameManager::waitingPanel->parent(), w.uiRoot());
}

// The date 2026-3-7 is appended without padding, giving 202637. The key is composed once, so a
// count written after midnight still lands under the earlier day.
TEST_F(GameManagerTest, TheWheelKeyKeepsTheDateTheManagerWasBuiltOn) {
  EXPECT_EQ(gm->KEY_GetWhellSurfCount, "AD_GetWhellSurfCount202637");
  EXPECT_EQ(gm->GetWhellSurfCount(), 5);
  w.device->setFakeNow(ed::LocalDateTime{2026, 3, 8, 0, 1, 0});  // past midnight
  gm->SetWhellSurCount(2);
  EXPECT_EQ(w.prefs().getInt("AD_GetWhellSurfCount202637"), 2);
  EXPECT_FALSE(w.prefs().hasKey("AD_GetWhellSurfCount202638"));
}

// Handlers are found by text, so renaming the GameManager node or one of these methods would break
// the replies without a compile error.
TEST_F(GameManagerTest, PurchaseReplyHandlersAnswerByNameOnTheManagersNode) {
  ed::Node* node = w.world.find("GameManager");
  ASSERT_NE(node, nullptr);
  node->sendMessage("RestoreAds");
  EXPECT_TRUE(gm->IsBuyRemoveAD());
  for (const char* name : {"Buyhelp", "Failed", "closeWaiting"}) EXPECT_TRUE(node->trySendMessage(name)) << name;
}

// Closing an overlay by hand does not cancel its timer. The first opens at 0 s and is closed at 5
// s, the second opens at 10 s, and the first timer ends the second at 30 s, when it is only 20 s
// old.
TEST_F(GameManagerTest, AWaitingOverlaysTimedCloseHitsTheOverlayOpenThen) {
  gm->showWaiting(30);
  ed::Ref<ed::Node> first = GameManager::waitingPanel;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->parent(), w.world.find("Canvas_scene"));
  w.run(5);
  gm->closeWaiting_();
  w.run(5);
  EXPECT_FALSE(first);
  gm->showWaiting(30);
  ed::Ref<ed::Node> second = GameManager::waitingPanel;
  w.run(19.9);
  EXPECT_TRUE(second);
  w.run(0.2);  // 30 s after the first overlay
  EXPECT_FALSE(second);
  EXPECT_FALSE(GameManager::waitingPanel);
}

TEST_F(GameManagerTest, ANewWaitingOverlayReplacesTheOpenOne) {
  gm->showWaiting(0);
  ed::Ref<ed::Node> first = GameManager::waitingPanel;
  gm->showWaiting(0);
  // The replaced overlay is gone only after a step, so the handle is checked afterwards.
  w.world.step(0.02f);
  EXPECT_FALSE(first);
  EXPECT_TRUE(GameManager::waitingPanel);
  w.run(60);
  EXPECT_TRUE(GameManager::waitingPanel);  // 0: no timed close
}

TEST_F(GameManagerTest, TheNoNetworkPanelComesBackASecondAfterEachClose) {
  w.online = false;
  // Both the reachability reading and the check run once a second, so the loss shows only at about
  // two seconds: no panel at 1.9 s, one at 2.1 s.
  w.run(1.9);
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "NoNetPanel"), 0);
  w.run(0.2);
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "NoNetPanel"), 1);
  w.run(3);
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "NoNetPanel"), 1);  // not opened twice
  w.world.destroy(GameManager::NoNetPanelOBJ.get());
  // The network is still off, so the next check, at most a second away, opens the panel again.
  w.run(1.05);
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "NoNetPanel"), 1);

  w.online = true;
  w.run(1.5);  // reachability is re-read once a second
  w.world.destroy(GameManager::NoNetPanelOBJ.get());
  w.run(3);
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "NoNetPanel"), 0);
}

TEST_F(GameManagerTest, TheNoNetworkPanelGoesWhenTheNetworkComesBack) {
  w.online = false;
  w.run(2.1);
  ASSERT_EQ(w.childrenNamed(w.uiRoot(), "NoNetPanel"), 1);
  w.online = true;
  w.run(2.1);  // reachability is re-read once a second, the check runs every second
  // Nobody closed the panel here: the check itself removes it once the network is seen again, and
  // the static handle reads as empty.
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "NoNetPanel"), 0);
  EXPECT_FALSE(GameManager::NoNetPanelOBJ);
  w.online = false;
  w.run(2.1);
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "NoNetPanel"), 1);  // and it is back when the network goes again
}

// The two pop-ups treat a second call differently: tip 8 goes into the panel already open, while
// the second message is dropped and the first box stays.
TEST_F(GameManagerTest, TipPanelIsReusedAndMessagesDoNotStack) {
  gm->showTip(1);
  gm->showTip(8);
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "tipPanel"), 1);
  gm->showMessage("Failed", "Store not ready");
  gm->showMessage("Other", "dropped");
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "messageBox"), 1);
}

// CoreWorld collects the opened addresses instead of launching them. They come from the shipped
// settings, so only the scheme and their being different are checked.
TEST_F(GameManagerTest, StorePagesComeFromTheSettings) {
  gm->goToPJ();
  gm->moGame();
  ASSERT_EQ(w.opened.size(), 2u);
  EXPECT_TRUE(w.opened[0].starts_with("https://"));
  EXPECT_NE(w.opened[0], w.opened[1]);
}

}  // namespace
