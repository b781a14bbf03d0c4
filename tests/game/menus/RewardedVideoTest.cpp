// The menus with a rewarded video that pays: the wheel's spin earned by a video, the coin offer's
// three coins, and a video that pays after its panel has closed.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/GameManager.h"
#include "game/menus/WhellSurfPanel.h"
#include "game/monetization/AdvertisementManager.h"
#include "game/monetization/AdvertisementManagerQOB.h"
#include "tests/game/menus/MenuWorld.h"
#include "tests/game/monetization/FakeAdSdk.h"

namespace {

// Joins the real ad flow manager to a fake SDK inside a menu world, so that a tap on a panel
// travels through the manager to the SDK and the reward comes back the same way.
class RewardedVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake SDK and the ids must be in place before Initialize below, which starts the adapter
    // with them.
    w.world.setService<ed::sdk::AdSdk>(sdk);
    AdvertisementManager::androidAppId = "0123456789abcd";
    AdvertisementManager::androidAppKey = "0123456789abcdef0123456789abcdef";
    AdvertisementManager::androidRewardID = "r1";
    AdvertisementManager::androidInterstitialID = "i1";
    Ads::AdsSettings settings;
    settings.RemoveAdsCondition = Condition{};
    ads = std::make_unique<Ads::AdvertisementManagerQOB>(settings);
    ads->Initialize();
    game = GameManager::GetInstance();
  }
  // The video the player is watching pays out.
  void videoPays() {
    // The reward is reported as the SDK would do it, off the game's thread, so the checks wait for
    // the frame that follows.
    ed::test::FakeAdSdk::fromSdkThread([&] { sdk->reward->onReward("r1"); });
    w.world.step(0.02f);
  }

  MenuWorld w;
  std::shared_ptr<ed::test::FakeAdSdk> sdk = std::make_shared<ed::test::FakeAdSdk>();
  std::unique_ptr<Ads::AdvertisementManagerQOB> ads;
  GameManager* game = nullptr;
};

TEST_F(RewardedVideo, AVideoEarnsASpinWhoseCoinsArrive) {
  ed::Node* wheel = w.open("Prefabs/public/WhellSurfPanel", w.uiRoot());
  // Instantiated directly and hidden at once: w.open would run a frame with the notice showing,
  // and it could then cover the wheel's buttons.
  ed::Node* notice = ed::TemplateLoader::instantiate("Prefabs/public/GetGoldPanel", w.uiRoot());
  notice->setActive(false);
  auto* panel = wheel->getComponent<WhellSurfPanel>();
  w.run(0.5);

  ASSERT_TRUE(w.tap(wheel, "root/Button_AD"));
  EXPECT_FALSE(w.active(wheel, "root/Button_Surf"));  // no video ready: nothing happens
  sdk->ready.insert("reward");
  ASSERT_TRUE(w.tap(wheel, "root/Button_AD"));
  EXPECT_EQ(sdk->count("showReward r1"), 1);
  videoPays();
  EXPECT_TRUE(panel->isShowedReward);
  EXPECT_EQ(w.prefs().getInt("AD_CanWhellSurfRun"), 1);

  ASSERT_TRUE(w.tap(wheel, "root/Button_Surf"));
  w.run(15);
  ASSERT_FALSE(panel->isStartRun);
  int coins = WhellSurfPanel::coinsOf(panel->award);
  // A new game starts with 3 coins, and the video itself adds none: it pays with a spin, and only
  // the prize adds coins.
  EXPECT_EQ(game->getGoldCount(), 3 + coins);
  EXPECT_EQ(game->GetCurrentAddGold(), coins);

  ed::Ref<ed::Node> ref(wheel);
  ASSERT_TRUE(w.tap(wheel, "root/Button_Back"));
  w.run(0.5);
  EXPECT_FALSE(ref);
  EXPECT_EQ(w.log.count("real show inter"), 0);  // a video was watched here
}

TEST_F(RewardedVideo, ASpinEarnedAfterTheWheelClosedWaitsForTheNextOpening) {
  ed::Node* wheel = w.open("Prefabs/public/WhellSurfPanel", w.uiRoot());
  w.run(0.5);
  sdk->ready.insert("reward");
  ASSERT_TRUE(w.tap(wheel, "root/Button_AD"));
  // The order matters: the video is started, the wheel closes, and only then does the video pay.
  // The reward has to be kept in the preferences, as the panel that asked for it is gone.
  ASSERT_TRUE(w.tap(wheel, "root/Button_Back"));
  w.run(0.5);
  videoPays();
  EXPECT_EQ(w.prefs().getInt("AD_CanWhellSurfRun"), 1);
  ed::Node* again = w.open("Prefabs/public/WhellSurfPanel", w.uiRoot());
  EXPECT_TRUE(w.active(again, "root/Button_Surf"));
}

TEST_F(RewardedVideo, TheCoinOfferPaysThreeCoinsAndCloses) {
  sdk->ready.insert("reward");
  ed::Ref<ed::Node> offers = w.open("Prefabs/public/ADPanel", w.uiRoot());
  w.run(0.5);
  EXPECT_FALSE(w.active(offers.get(), "root/Root/netTip"));  // a video is ready
  ASSERT_TRUE(w.tap(offers.get(), "root/Root/lookVedio"));
  videoPays();
  w.run(0.5);
  // The 3 coins of a new game plus the 3 of the offer.
  EXPECT_EQ(game->getGoldCount(), 6);
  EXPECT_FALSE(offers);
}

}  // namespace
