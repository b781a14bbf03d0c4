// The store, the coin shop, the coins-received notice and the coin offers of a level.
#include <gtest/gtest.h>

#include "engine/ui/RectGeometry.h"

#include "game/content/langChange.h"
#include "game/core/GameManager.h"
#include "game/menus/adShowPanel.h"
#include "game/menus/homePanel.h"
#include "game/menus/storePanel.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

// Opens the coin and store panels in a MenuWorld, taps their buttons by node path and reads the
// outcome from labels, the balance, the preferences and the captured log, where a purchase shows
// up by its product id. The fixture builds the world before SetUp asks for the GameManager.
// Starting values such as the level or homePanel::isOpen are static and are set before the panel
// under test opens. Tests that compare several starting states build a new MenuWorld for each, and
// the runs between taps give panels time to open or go away.
class CoinPanels : public ::testing::Test {
 protected:
  void SetUp() override { game = GameManager::GetInstance(); }
  MenuWorld w;
  GameManager* game = nullptr;
};

TEST_F(CoinPanels, TheStoreTakesOneTapAndCloses) {
  // A Ref turns false once its node is destroyed, so it can still be asked after the store has
  // closed.
  ed::Ref<ed::Node> store = w.open("Prefabs/public/storePanel", w.uiRoot());
  w.run(0.5);
  EXPECT_EQ(w.label(store.get(), "root/detil4"), langChange::GetstoreDetil4());
  EXPECT_EQ(w.label(store.get(), "root/btn_coins/Text"), "");  // the store is not ready
  ed::Node* coins = store->find("root/btn_coins");
  ed::Node* hints = store->find("root/curLevel_btn");
  ASSERT_TRUE(w.tap(coins));
  // Calls the handler directly, so this second choice reaches the panel whether or not the screen
  // would still accept a tap. The panel itself has to ignore it: coins are bought once, hints not
  // at all.
  store->getComponent<storePanel>()->onClick(hints);  // a second tap, in the same moment
  w.run(0.5);
  EXPECT_FALSE(store);
  EXPECT_EQ(w.log.count("kiwa3_rond_coins"), 1);
  EXPECT_EQ(w.log.count("kiwa3_rond_tips"), 0);
}

// The this-level button buys the pack that unlocks the hint set in use; where no pack does, it
// says so and a tap buys nothing.
TEST(CoinPanelsStore, TheStoreSellsThePackOfTheHintSetInUse) {
  // Level 1 appears with three steps because its hint set changes with the step: none for sale at
  // 1, tips8 at 2, tips9 at 3. The other levels are tried at step 1 only.
  const struct {
    int level, step;
    const char* product;  // "" where none sells the set
  } cases[] = {{1, 1, ""}, {1, 2, "kiwa3_rond_tips8"}, {1, 3, "kiwa3_rond_tips9"}, {2, 1, "kiwa3_rond_tips2"},
               {5, 1, ""}, {6, 1, "kiwa3_rond_tips5"}, {8, 1, "kiwa3_rond_tips7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.step));
    MenuWorld world;
    // Level and step must be in place before the store opens, since together they decide which
    // pack the button sells.
    GameManager::cur_level = c.level;
    GameManager::SetLevel1Step(c.step);
    ed::Ref<ed::Node> store = world.open("Prefabs/public/storePanel", world.uiRoot());
    world.run(0.5);
    ASSERT_TRUE(world.tap(store.get(), "root/curLevel_btn"));
    world.run(0.5);
    if (*c.product) {
      EXPECT_FALSE(store);
      EXPECT_EQ(world.log.count(c.product), 1);
    } else {
      EXPECT_TRUE(store) << "a tap that can buy nothing leaves the store open";
      EXPECT_EQ(world.label(store.get(), "root/curLevel_btn/Text"), langChange::GetNoHintPack());
      EXPECT_EQ(world.log.count("kiwa3_rond_tips"), 0);
    }
  }
}

TEST_F(CoinPanels, TheCoinShopExplainsAndCloses) {
  ed::Ref<ed::Node> shop = w.open("Prefabs/public/shopPanel", w.uiRoot());
  w.run(0.5);
  EXPECT_EQ(w.label(shop.get(), "root/detil1"), "Watch a short video to earn coins.");
  EXPECT_EQ(w.label(shop.get(), "root/gold_btn/Text"), "");
  ASSERT_TRUE(w.tap(shop.get(), "root/meigui999"));
  ed::Node* store = w.uiRoot()->find("storePanel");
  ASSERT_NE(store, nullptr);  // over the shop
  // The tap fails because the store now lies over the shop's close button. The shop can be closed
  // only after the store has gone, which the next steps do in that order.
  EXPECT_FALSE(w.tap(shop.get(), "root/close"));
  w.run(0.5);
  ASSERT_TRUE(w.tap(store, "root/close"));
  w.run(0.5);
  ASSERT_TRUE(w.tap(shop.get(), "root/close"));
  w.run(0.5);
  EXPECT_FALSE(shop);
}

TEST_F(CoinPanels, TheCoinsReceivedNoticeShowsTheLastGainEachTimeAtFullSize) {
  ed::Node* notice = ed::TemplateLoader::instantiate("Prefabs/public/GetGoldPanel", w.uiRoot());
  // The notice is hidden and shown again like this during play, so the test goes through
  // activation and does not rely on the first creation alone.
  notice->setActive(false);
  w.run(0.1);
  notice->setActive(true);
  w.run(0.5);
  EXPECT_EQ(w.label(notice, "count"), "+0");
  EXPECT_EQ(w.label(notice, "title"), "Get COINS");
  EXPECT_FALSE(w.active(notice, "GetDouble"));

  // setGoldCount takes a gain, not a new total: the label shows the 5 that was added.
  game->setGoldCount(5);
  w.run(0.1);
  EXPECT_EQ(w.label(notice, "count"), "+5");  // still on screen: follows the new gain
  ASSERT_TRUE(w.tap(notice, "Get"));
  w.run(0.5);
  EXPECT_FALSE(notice->activeSelf());
  // The notice is hidden, not destroyed, and its frame is left at scale 0. The next showing has to
  // bring it back to 1, which the end of the test checks.
  EXPECT_EQ(notice->find("GetGoldPanel")->rect.scale.x, 0);

  // This gain comes while the notice is hidden; on showing it reads "+10", the last gain, and not
  // the sum of 15.
  game->setGoldCount(10);
  notice->setActive(true);
  w.run(0.5);
  EXPECT_EQ(w.label(notice, "count"), "+10");
  EXPECT_FLOAT_EQ(notice->find("GetGoldPanel")->rect.scale.x, 1);
  EXPECT_TRUE(w.tap(notice, "Get"));  // big enough to be tapped again
}

// The notice's title, count and button are the frame's siblings: they must grow and shrink with
// the frame, not each where it stands (the title hung above a half-grown frame).
TEST_F(CoinPanels, TheCoinsReceivedNoticePopsInAndAwayInOnePiece) {
  ed::Node* notice = ed::TemplateLoader::instantiate("Prefabs/public/GetGoldPanel", w.uiRoot());
  ed::Node* ribbon = notice->find("GetGoldPanel/ribbon");
  ed::Node* frame = notice->find("GetGoldPanel");
  // Tests the centre of each part, not its whole rectangle: the title must lie within the ribbon,
  // the count and the button within the frame.
  auto onePiece = [&](const char* when) {
    for (const char* part : {"title", "count", "Get"})
      EXPECT_TRUE(ed::RectGeometry::contains(std::string(part) == "title" ? *ribbon : *frame,
                                             ed::RectGeometry::canvasCentre(*notice->find(part))))
          << part << " " << when << ", frame at " << frame->rect.scale.x;
  };
  // Samples the growth at 0.08, 0.16, 0.24 and 0.32 s, since a part that strays does so only
  // midway. The later 0.3 s lets the notice settle before it is tapped.
  for (int i = 0; i < 4; ++i) {
    w.run(0.08);
    onePiece("popping in");
  }
  w.run(0.3);
  ASSERT_TRUE(w.tap(notice, "Get"));
  // The same check on the way out, up to 0.24 s after the tap.
  for (int i = 0; i < 3; ++i) {
    w.run(0.08);
    onePiece("going");
  }
}

TEST_F(CoinPanels, TheRatingLineDependsOnTheGameInfoSwitch) {
  struct Case {
    bool switchOn;
    bool rated;
    bool rateShown;
    std::string text;
  };
  // With the switch on, the line promises free coins until the player has rated and then
  // disappears. With it off, the line stays, rated or not, and has the other text.
  for (const Case& c : {Case{true, false, true, langChange::GetFreeGoldPJText()}, Case{true, true, false, ""},
                        Case{false, true, true, langChange::PJToGetCoins()},
                        Case{false, false, true, langChange::PJToGetCoins()}}) {
    MenuWorld world;
    homePanel::isOpen = c.switchOn;
    if (c.rated) world.prefs().setInt("hasPJ", 1);
    ed::Node* offers = world.open("Prefabs/public/ADPanel", world.uiRoot());
    SCOPED_TRACE(std::to_string(c.switchOn) + "/" + std::to_string(c.rated));
    EXPECT_EQ(world.active(offers, "root/Root/gotoPJ"), c.rateShown);
    // A hidden line has no text worth comparing, so the text of the rated case is not looked at.
    if (c.rateShown) {
      EXPECT_EQ(world.label(offers, "root/Root/gotoPJ/Text"), c.text);
    }
  }
}

TEST_F(CoinPanels, RatingFromTheOffersPaysFiveCoinsOnceWhileTheSwitchIsOn) {
  homePanel::isOpen = true;
  ed::Node* offers = w.open("Prefabs/public/ADPanel", w.uiRoot());
  w.run(0.5);
  EXPECT_EQ(w.label(offers, "root/myGoldBox/myGold"), "X3");
  ASSERT_TRUE(w.tap(offers, "root/Root/gotoPJ"));
  EXPECT_EQ(w.opened.size(), 1u);
  // 3 coins at the start plus 5 for rating.
  EXPECT_EQ(game->getGoldCount(), 8);
  EXPECT_EQ(w.prefs().getInt("hasPJ"), 1);
  EXPECT_EQ(w.label(offers, "root/myGoldBox/myGold"), "X8");
  EXPECT_FALSE(w.active(offers, "root/Root/gotoPJ"));
  // Asks for the reward a second time without the button, which is hidden by now. The stored hasPJ
  // has to stop it, so the balance stays at 8.
  adShowPanel::addGoldByPJ();
  EXPECT_EQ(game->getGoldCount(), 8);

  // A second world, with a balance of 3 again: here the same tap pays nothing and leaves hasPJ
  // unset, so a later reward is not used up.
  MenuWorld off;
  ed::Node* o = off.open("Prefabs/public/ADPanel", off.uiRoot());
  off.run(0.5);
  ASSERT_TRUE(off.tap(o, "root/Root/gotoPJ"));
  // The manager is asked for anew because the fixture's pointer was taken for the first world.
  EXPECT_EQ(GameManager::GetInstance()->getGoldCount(), 3);
  EXPECT_FALSE(off.prefs().hasKey("hasPJ"));
}

TEST_F(CoinPanels, NoVideoReadyIsSaidAtOnceAndTheVideoButtonGetsTheMessage) {
  ed::Node* offers = w.open("Prefabs/public/ADPanel", w.uiRoot());
  w.run(0.5);
  EXPECT_EQ(w.label(offers, "root/Root/netTip/Text"),
            "Advertisement is not ready,please wait for a while and then try again.");
  // The button can still be tapped with no video ready, but it must not pay: the balance stays at
  // 3.
  ASSERT_TRUE(w.tap(offers, "root/Root/lookVedio"));
  EXPECT_EQ(game->getGoldCount(), 3);
  ASSERT_TRUE(w.tap(offers, "root/close"));
  w.run(0.5);
  EXPECT_EQ(w.childrenNamed(w.uiRoot(), "ADPanel"), 0);
}

}  // namespace
