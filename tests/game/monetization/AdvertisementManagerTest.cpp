/*
 * Drives the static ad manager against an SDK that records calls, and checks which calls it makes,
 * in which order, and how it reacts to the SDK's answers. An AdWorld supplies the fake SDK, the
 * captured log and the frame step for a test. Tests that make listener calls run initAds first,
 * because the fake's listener pointers start out null. Those calls come from another thread
 * through fromSdkThread and take effect only at the next w.frame(), so the tests alternate between
 * the two.
 */
#include <gtest/gtest.h>

#include <thread>

#include "game/monetization/AdvertisementManager.h"
#include "tests/game/monetization/AdWorld.h"

using ed::test::AdWorld;
using ed::test::FakeAdSdk;
using Calls = std::vector<std::string>;

TEST(AdvertisementManager, InitAdsStartsTheSdkAndLoadsEveryPlacementInOrder) {
  AdWorld w;
  AdvertisementManager::initAds();
  // The complete list is compared, so an extra, missing or reordered call fails the test. The
  // reward's cleanup and custom data have to come before its load.
  EXPECT_EQ(w.sdk->calls, (Calls{"loadPlugins", "setChannel test-channel", "setCustomMap 1", "debug off",
                                 "initialize 0123456789abcd 0123456789abcdef0123456789abcdef",
                                 "loadBanner b1 1280x180", "loadInterstitial i1", "cleanReward",
                                 "customData placement_custom_key=placement_custom", "loadReward r1",
                                 "loadNative n1"}));
  // The network settings do not appear in the call list; the fake keeps them apart. They are an
  // ordered list, so the entries below are looked up by position.
  ASSERT_EQ(w.sdk->networkSettings.size(), 13u);
  EXPECT_EQ(w.sdk->networkSettings[0].first, "2");
  EXPECT_EQ(w.sdk->networkSettings[9].first, "12");
  EXPECT_EQ(w.sdk->networkSettings[12].second,
            R"({"requirePermission":true,"orientation":1,"supportDeepLink":true,"rewardName":"金币","rewardCount":1})");
  EXPECT_EQ(w.sdk->count("consent"), 0);

  // This second world is built while the first still exists, and initAds is expected to reach the
  // SDK of the newer one.
  AdWorld eu;
  eu.sdk->european = true;
  eu.sdk->consent = 2;
  AdvertisementManager::initAds();
  EXPECT_EQ(eu.sdk->count("consent"), 1);
}

TEST(AdvertisementManager, ListenerCallsFromTheSdkThreadRunOnTheMainThreadAtTheNextFrame) {
  AdWorld w;
  AdvertisementManager::initAds();
  auto mainThread = std::this_thread::get_id();
  // fromSdkThread has joined its thread when it returns, so both listener calls are complete by
  // the checks below and are only waiting for a frame.
  FakeAdSdk::fromSdkThread([&] {
    w.sdk->init->initSuccess();
    w.sdk->interstitial->onInterstitialAdLoadFail("i1", "1001", "no fill");
  });
  EXPECT_FALSE(w.log.contains("initSuccess")) << "nothing of the game runs on the SDK's thread";
  // The one load counted here is the one from initAds; the reload after the failure has to wait
  // for the frame too.
  EXPECT_EQ(w.sdk->count("loadInterstitial i1"), 1);
  // A default-constructed id belongs to no thread, so the comparison at the end also fails if the
  // callback never runs.
  std::thread::id ranOn;
  AdvertisementManager::notiRewardResult = [&] { ranOn = std::this_thread::get_id(); };
  FakeAdSdk::fromSdkThread([&] { w.sdk->reward->onReward("r1"); });
  // One frame delivers everything queued so far: the init success, the failed load and the reward.
  w.frame();
  EXPECT_TRUE(w.log.contains("Developer Develop callback SDK initSuccess"));
  EXPECT_TRUE(w.log.contains("Developer callback onInterstitialAdLoadFail :i1--code:1001--msg:no fill"));
  EXPECT_EQ(w.sdk->count("loadInterstitial i1"), 2) << "the failure's reload";
  EXPECT_EQ(ranOn, mainThread) << "the game's reward callback runs on the main thread";
}

TEST(AdvertisementManager, FailedLoadsAreRetriedThreeTimesUntilAReset) {
  // One row per placement, so interstitial and reward go through the same script. The functions
  // take the fake as an argument because the loop builds a new one for each row.
  struct Placement {
    const char* name;
    std::string load;
    std::function<void(FakeAdSdk&)> fail;
    std::function<void(FakeAdSdk&)> succeed;
    std::function<bool()> show;
  };
  Placement placements[] = {
      {"interstitial", "loadInterstitial i1",
       [](FakeAdSdk& s) { s.interstitial->onInterstitialAdLoadFail("i1", "1001", "no fill"); },
       [](FakeAdSdk& s) { s.interstitial->onInterstitialAdLoad("i1"); },
       [] { return AdvertisementManager::showInterstitialAd(); }},
      {"reward", "loadReward r1", [](FakeAdSdk& s) { s.reward->onRewardedVideoAdLoadFail("r1", "1001", "no fill"); },
       [](FakeAdSdk& s) { s.reward->onRewardedVideoAdLoaded("r1"); },
       [] { return AdvertisementManager::showRewardAd({}); }},
  };
  for (auto& p : placements) {
    AdWorld w;
    AdvertisementManager::initAds();
    auto failOnce = [&] {
      FakeAdSdk::fromSdkThread([&] { p.fail(*w.sdk); });
      w.frame();
    };
    // The load from initAds counts as 1 and the first three failures add one each, giving 4. The
    // fourth failure must add nothing.
    for (int i = 0; i < 4; ++i) failOnce();
    EXPECT_EQ(w.sdk->count(p.load), 1 + 3) << p.name << ": three reloads, then none";

    // Nothing was put into the ready set, so the show returns false, but it starts one load: 4 + 1
    // = 5.
    EXPECT_FALSE(p.show()) << p.name;
    EXPECT_EQ(w.sdk->count(p.load), 5) << p.name << ": a show with nothing ready loads afresh";
    // Four more failures again give three reloads, 5 + 3 = 8, which shows that the failed show set
    // the counter back.
    for (int i = 0; i < 4; ++i) failOnce();
    EXPECT_EQ(w.sdk->count(p.load), 5 + 3) << p.name << ": and the counter started again";

    // The retries are used up at this point, so without the reset a further failure would load
    // nothing. After the success one failure reloads once: 8 + 1 = 9.
    FakeAdSdk::fromSdkThread([&] { p.succeed(*w.sdk); });
    w.frame();
    failOnce();
    EXPECT_EQ(w.sdk->count(p.load), 9) << p.name << ": a successful load resets the counter";
  }
}

TEST(AdvertisementManager, TheRewardCallbackRunsAtTheRewardAndALaterVideoReplacesIt) {
  AdWorld w;
  AdvertisementManager::initAds();
  std::vector<std::string> paid;
  // The fake removes "reward" from the set when the advert is shown, so it has to be inserted
  // again before the second show.
  w.sdk->ready.insert("reward");
  EXPECT_TRUE(AdvertisementManager::showRewardAd([&] { paid.push_back("first"); }));
  EXPECT_TRUE(w.log.contains("Developer show video...."));
  // Both calls are queued in this order before the frame, so the early close must not take back a
  // reward already given.
  FakeAdSdk::fromSdkThread([&] {
    w.sdk->reward->onReward("r1");
    w.sdk->reward->onRewardedVideoAdPlayClosed("r1", false);  // closed early after the reward
  });
  w.frame();
  EXPECT_EQ(paid, std::vector<std::string>{"first"});
  EXPECT_TRUE(w.log.contains("Developer onRewardedVideoAdPlayClosed------isReward:False"));

  w.sdk->ready.insert("reward");
  AdvertisementManager::showRewardAd([&] { paid.push_back("second"); });
  FakeAdSdk::fromSdkThread([&] { w.sdk->reward->onRewardedVideoAdPlayClosed("r1", false); });
  w.frame();
  EXPECT_EQ(paid.size(), 1u) << "closed without a reward: no callback";
  // The close left the second callback in place, so a reward arriving after it still pays. The
  // first callback has been replaced and does not run again.
  FakeAdSdk::fromSdkThread([&] { w.sdk->reward->onReward("r1"); });
  w.frame();
  EXPECT_EQ(paid, (std::vector<std::string>{"first", "second"}));
}

TEST(AdvertisementManager, ARewardLoadInFlightIsNotStartedTwice) {
  AdWorld w;
  AdvertisementManager::initAds();  // the first reward load is in flight
  // Unlike in the retry test, no listener has answered the first load, so this failed show must
  // not start another one and the count stays at 1.
  EXPECT_FALSE(AdvertisementManager::showRewardAd({}));
  EXPECT_EQ(w.sdk->count("loadReward r1"), 1);
  EXPECT_TRUE(w.log.contains("Developer isReady video....False") == false) << "showRewardAd asks the SDK directly";
}

TEST(AdvertisementManager, TheFirstBannerShowFixesItsPosition) {
  AdWorld w;
  // The first show passes true and is placed at the top. The later false has no effect, because
  // the banner comes back through showBannerAgain, which takes no position.
  AdvertisementManager::showBannerAd(true);
  AdvertisementManager::hideBannerAd();
  AdvertisementManager::showBannerAd(false);
  EXPECT_EQ(w.sdk->calls, (Calls{"showBanner top", "hideBanner", "showBannerAgain"}));
}

TEST(AdvertisementManager, EmptyIdsSwitchPlacementsOff) {
  AdWorld w;
  AdvertisementManager::androidInterstitialID.clear();
  AdvertisementManager::androidRewardID.clear();
  AdvertisementManager::androidNativeID.clear();
  // Every placement is marked ready, so a false below can come only from the empty id and not from
  // the SDK's answer.
  w.sdk->ready = {"interstitial", "reward", "native"};
  AdvertisementManager::initAds();
  EXPECT_FALSE(AdvertisementManager::hasInterstitialAdReady());
  EXPECT_FALSE(AdvertisementManager::hasRewardADReady());
  EXPECT_FALSE(AdvertisementManager::showInterstitialAd());
  EXPECT_FALSE(AdvertisementManager::showRewardAd({}));
  // The list is emptied so that the comparison below sees only what showNative does.
  w.sdk->calls.clear();
  EXPECT_FALSE(AdvertisementManager::showNative(false));
  EXPECT_EQ(w.sdk->calls, Calls{"hideBanner"}) << "the banner was hidden before the id was looked at";
}

TEST(AdvertisementManager, TheNativeAdvertIsLaidOutFromTheScreenSize) {
  AdWorld w;
  w.sdk->ready.insert("native");
  EXPECT_TRUE(AdvertisementManager::showNative(false));
  EXPECT_TRUE(w.log.contains("Developer isAdReady native....:True"));
  EXPECT_TRUE(w.log.contains("Developer renderAdToScene--->"));
  // 1280 × 720: A = 720 × 0.35 truncated is 251 (the product is just under 252), B 100, C 1120, D 25
  const auto& l = w.sdk->lastLayout;
  // The container starts at 720 − 251 = 469 and spans the full width of 1280.
  EXPECT_EQ((std::vector<int>{l.container.y, l.container.width, l.container.height}), (std::vector<int>{469, 1280, 251}));
  // The image begins at B, 100, and takes the rest of the container: 251 − 100 = 151.
  EXPECT_EQ((std::vector<int>{l.mainImage.y, l.mainImage.height}), (std::vector<int>{100, 151}));
  EXPECT_EQ((std::vector<int>{l.title.x, l.title.width, l.title.height}), (std::vector<int>{100, 1120, 25}));
  EXPECT_EQ((std::vector<int>{l.callToAction.y, l.callToAction.height}), (std::vector<int>{50, 45}));
  EXPECT_EQ(l.callToAction.background, "#ff21bcab");
  EXPECT_EQ(l.description.textColor, "#777777");
  EXPECT_EQ(l.adLogo.x, 1220);
  // The layout is a plain calculation that can be asked for without an SDK. With the last argument
  // true the container starts at 0 instead of 469.
  EXPECT_EQ(AdvertisementManager::nativeLayout(1280, 720, true).container.y, 0);

  // The native advert is cleared and its next load started before the banner is shown, and the
  // comparison fixes that order.
  w.sdk->calls.clear();
  AdvertisementManager::showBannerAd(false);
  EXPECT_EQ(w.sdk->calls, (Calls{"clearNative", "loadNative n1", "showBanner bottom"}))
      << "a banner takes the native advert's place";
}
