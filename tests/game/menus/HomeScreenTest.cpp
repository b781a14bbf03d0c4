// The home screen: what a fresh install shows and writes, the start button before and after the
// whole game was finished, starting over, the level select reached from the home screen, the
// buttons that appear when the store is ready, and what the restore button answers.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/sdk/SimulatedStore.h"
#include "game/core/GameManager.h"
#include "game/menus/LevelPanel.h"
#include "game/menus/homePanel.h"
#include "game/monetization/MoreGameManager.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

// Opens the home panel in a MenuWorld, taps its buttons and follows what happens to the labels,
// the stored progress, the current level and the scene. Preferences, language, platform and store
// state are the input, so a test sets them before the panel opens; openHome then opens it, runs
// half a second and keeps the node in home. Panels reached from here are looked up as children of
// the home node, while message boxes appear under the UI root. Tests that compare several
// platforms, languages or store answers make a separate world for each case.
class HomeScreen : public ::testing::Test {
 protected:
  ed::Node* openHome() {
    home = w.open("home/homePanel");
    w.run(0.5);
    return home;
  }
  MenuWorld w;
  ed::Node* home = nullptr;
};

TEST_F(HomeScreen, AFreshInstallShowsThreeCoinsAndUnlocksLevelOne) {
  openHome();
  EXPECT_EQ(homePanel::instance.get(), home->getComponent<homePanel>());
  EXPECT_EQ(w.label(home, "root/Gold/Text"), "3");
  EXPECT_EQ(w.prefs().getInt("allTips1"), 1);
  EXPECT_EQ(w.prefs().getInt("levelUnlock1"), 1);
  // The three coins are only a default: they are shown without being stored, whereas the first
  // level and its allTips1 entry are written on opening.
  EXPECT_FALSE(w.prefs().hasKey("goldCount"));
  EXPECT_EQ(w.label(home, "root/reBuy_btn/Text"), "Restore purchase");
  EXPECT_EQ(w.label(home, "root/about_btn/Text"), "About");
  // No store has reported ready in this test, so both purchase buttons stay hidden.
  EXPECT_FALSE(w.active(home, "root/removeAd_btn"));
  EXPECT_FALSE(w.active(home, "root/reBuy_btn"));
}

TEST_F(HomeScreen, StartPlaysTheStoredLevelUntilTheGameIsFinished) {
  // A stored level without IsPassOver means an unfinished game, so Start goes straight to level 4
  // with no question asked.
  w.prefs().setInt("curLevel", 4);
  openHome();
  ASSERT_TRUE(w.tap(home, "root/start"));
  EXPECT_EQ(GameManager::cur_level, 4);
  EXPECT_EQ(w.world.sceneName(), "loading");
}

TEST_F(HomeScreen, AfterTheLastLevelStartOffersToStartOverAndYesErasesEverything) {
  // A finished game with coins, the ads entry and a rating stored, to show that starting over
  // clears more than the level.
  for (auto [key, value] : {std::pair{"IsPassOver", 1}, {"curLevel", 9}, {"goldCount", 40}, {"ads", 1}, {"hasPJ", 1}})
    w.prefs().setInt(key, value);
  openHome();
  ASSERT_TRUE(w.tap(home, "root/start"));
  // No scene has been loaded: Start has only put the question on screen.
  EXPECT_EQ(w.world.sceneName(), "");
  ed::Node* restart = home->find("reStartGame");
  ASSERT_NE(restart, nullptr);
  w.run(0.5);
  EXPECT_EQ(w.label(restart, "root/Text"), "Start the game again from the beginning?");
  EXPECT_EQ(w.label(restart, "root/yes/Text"), "Yes");

  ASSERT_TRUE(w.tap(restart, "root/yes"));
  EXPECT_FALSE(w.prefs().hasKey("IsPassOver"));
  EXPECT_FALSE(w.prefs().hasKey("goldCount"));
  EXPECT_FALSE(w.prefs().hasKey("ads"));
  // This entry is written when the home panel opens, so it existed a moment ago and its absence
  // shows that it was erased too.
  EXPECT_FALSE(w.prefs().hasKey("allTips1"));
  // After the erasing, the level is 1 and not the old 9. cur_level has to agree, as the loading
  // scene chooses by it and would go home for 9.
  EXPECT_EQ(w.prefs().getInt("curLevel"), 1);
  EXPECT_EQ(GameManager::cur_level, 1);
  EXPECT_EQ(w.world.sceneName(), "loading");
}

TEST_F(HomeScreen, CancellingTheRestartLeavesProgressAlone) {
  w.prefs().setInt("IsPassOver", 1);
  w.prefs().setInt("goldCount", 9);
  openHome();
  ASSERT_TRUE(w.tap(home, "root/start"));
  w.run(0.5);
  ed::Ref<ed::Node> restart = home->find("reStartGame");
  // The question has its own cancel button; the Ref shows that it really goes away, and the stored
  // 9 coins and the finished mark remain.
  ASSERT_TRUE(w.tap(restart.get(), "root/quxiao"));
  w.run(0.5);
  EXPECT_FALSE(restart);
  EXPECT_EQ(w.prefs().getInt("goldCount"), 9);
  EXPECT_EQ(w.prefs().getInt("IsPassOver"), 1);
}

TEST_F(HomeScreen, TheLevelSelectOpensFromItsButtonAndHandsTheScreenBack) {
  openHome();
  ASSERT_TRUE(w.tap(home, "root/levels"));
  ed::Ref<ed::Node> levels = home->find("LevelPanel");
  ASSERT_TRUE(levels);
  // The home screen's content is hidden, not destroyed, while the level select is open, so that it
  // can be shown again on return.
  EXPECT_FALSE(w.active(home, "root"));
  w.run(0.5);
  EXPECT_EQ(LevelPanel::instance->node(), levels.get());
  EXPECT_EQ(w.label(levels.get(), "root/tishi"), "Choose a level");

  ASSERT_TRUE(w.tap(levels.get(), "root/return"));
  EXPECT_TRUE(w.active(home, "root"));  // at once, not after the animation
  w.run(0.5);
  EXPECT_FALSE(levels);
}

TEST_F(HomeScreen, ShopAndAddCoinsOpenTheCoinShop) {
  openHome();
  ASSERT_TRUE(w.tap(home, "root/Store_btn"));
  ed::Node* shop = home->find("shopPanel");
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(w.tap(home, "root/Gold/add"));  // the shop covers the home screen
  // Removes the shop directly, without its close button, to free the screen for the second way in.
  // The short run lets the removal finish, so that the final count of 1 is the new shop alone.
  w.world.destroy(shop);
  w.run(0.1);
  ASSERT_TRUE(w.tap(home, "root/Gold/add"));
  EXPECT_EQ(w.childrenNamed(home, "shopPanel"), 1);
}

TEST_F(HomeScreen, StoreReadyShowsRemoveAdsAndRestoreExceptRestoreOnAndroid) {
  // Remove-ads appears on each of the three platforms; restore is held back on Android only.
  for (auto [platform, restoreShown] : {std::pair{ed::RuntimePlatform::Android, false},
                                        {ed::RuntimePlatform::IPhone, true},
                                        {ed::RuntimePlatform::EightDoorsDesktop, true}}) {
    MenuWorld world;
    world.device->setPlatform(platform);
    // Marks the store as ready before the panel opens, with no store attached to the world.
    GameManager::storeInitOk = true;
    ed::Node* h = world.open("home/homePanel");
    EXPECT_TRUE(world.active(h, "root/removeAd_btn")) << int(platform);
    EXPECT_EQ(world.active(h, "root/reBuy_btn"), restoreShown) << int(platform);
  }
}

TEST_F(HomeScreen, TheRestoreLabelFollowsTheLanguage) {
  for (auto [language, text] : {std::pair{ed::SystemLanguage::ChineseTraditional, "恢复购买"},
                                {ed::SystemLanguage::Japanese, "復元購入"},
                                {ed::SystemLanguage::Korean, "Restore purchase"}}) {
    MenuWorld world;
    world.language(language);
    ed::Node* h = world.open("home/homePanel");
    // The label is filled in although the button itself is hidden until the store is ready. Korean
    // has no text of its own and gets the English one.
    EXPECT_EQ(world.label(h, "root/reBuy_btn/Text"), text);
  }
}

// A restore the store could not do is logged and told in the player's language before the
// waiting overlay closes; one it did closes the overlay and shows nothing.
TEST_F(HomeScreen, ARestoreThatFailsSaysSoAndOneThatWorksSaysNothing) {
  for (auto [language, fails, text] : {std::tuple{ed::SystemLanguage::ChineseSimplified, true, "恢复购买"},
                                       {ed::SystemLanguage::Japanese, true, "復元購入"},
                                       {ed::SystemLanguage::English, true, "Restore purchase"},
                                       {ed::SystemLanguage::English, false, ""}}) {
    MenuWorld world;
    world.language(language);
    ed::sdk::StoreSimulationSettings store;
    // The store becomes ready after 0.1 s; the 0.5 s run after opening goes well past that, so the
    // restore button is there to be tapped.
    store.initDelaySeconds = 0.1;
    store.failRestore = fails;
    // Attached before the home panel opens, so that the panel meets this store and its chosen
    // answer to a restore.
    ed::sdk::SimulatedStore::attach(world.world, std::make_shared<ed::sdk::SimulatedStore>(store, "", nullptr));
    ed::Node* h = world.open("home/homePanel");
    world.run(0.5);
    ASSERT_TRUE(world.tap(h, "root/reBuy_btn")) << text;
    world.run(0.1);
    // The overlay must be gone after success and failure alike, both as the manager's reference
    // and as a node on the scene canvas. One left behind would block the player's taps.
    EXPECT_FALSE(GameManager::waitingPanel) << text;
    EXPECT_EQ(world.childrenNamed(world.sceneCanvas(), "waiting"), 0) << text;
    EXPECT_EQ(world.log.contains("PurchaseManager: restoring purchases failed"), fails) << text;
    ASSERT_EQ(world.childrenNamed(world.uiRoot(), "messageBox"), fails ? 1 : 0) << text;
    // After a successful restore there is no message box, so there is nothing left to read.
    if (!fails) continue;
    ed::Node* box = world.uiRoot()->find("messageBox");
    // The title is "Failed" in each of these languages; only the message below it is translated.
    EXPECT_EQ(world.label(box, "root/message1"), "Failed");
    EXPECT_EQ(world.label(box, "root/message"), text);
  }
}

TEST_F(HomeScreen, ACoinGainRefreshesTheBalance) {
  openHome();
  GameManager::GetInstance()->setGoldCount(10);
  // 3 starting coins plus a gain of 10. The label is read with no time run in between, so it must
  // follow the change at once.
  EXPECT_EQ(w.label(home, "root/Gold/Text"), "13");
}

TEST_F(HomeScreen, TheGamesListOpensOnceHoweverOftenItWasAskedFor) {
  openHome();
  ASSERT_TRUE(w.tap(home, "root/MoreList_btn"));
  // The panel is not opened by the tap but when the list arrives, so a second tap in the meantime
  // must not lead to a second panel.
  ASSERT_TRUE(w.tap(home, "root/MoreList_btn"));
  w.run(0.1);
  MoreGameManager::downLodeOver.raise(true);  // the list has arrived
  EXPECT_EQ(w.childrenNamed(home, "moreGamePanel"), 1);
  // A later failed download neither adds a panel nor takes the open one away.
  MoreGameManager::downLodeOver.raise(false);
  EXPECT_EQ(w.childrenNamed(home, "moreGamePanel"), 1);

  // Destroys the panel while the static event lives on. The panel has to end its subscription as
  // it goes, or the next raise would call into a destroyed object.
  w.world.destroyImmediate(home);
  MoreGameManager::downLodeOver.raise(true);  // nobody left to answer
  EXPECT_FALSE(MoreGameManager::downLodeOver.hasSubscribers());
}

}  // namespace
