/*
 * Drives the ad flow manager against a fake SDK and checks what reaches the SDK by counting its
 * recorded calls and reading the captured log. Interstitials pass through the manager's pipeline
 * or go round it, the banner follows a set of locks, and rewarded videos run a callback once paid.
 * The preference "ads" set to 1 marks ad removal, which stops interstitials and the banner but not
 * rewarded videos. Much of the work happens in the world's frames, so a test often has to step the
 * world between a request and its check.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/prefs/Preferences.h"
#include "engine/rx/MessageBroker.h"
#include "game/monetization/ADManager.h"
#include "game/monetization/AdInstaller.h"
#include "game/monetization/AdRemovedMessage.h"
#include "game/monetization/AdvertisementManagerQOB.h"
#include "game/monetization/BannerLockerScript.h"
#include "game/monetization/InitAdsMessage.h"
#include "tests/game/monetization/AdWorld.h"

using Ads::AdvertisementManagerQOB;
using Ads::AdsSettings;
using ed::test::AdWorld;

namespace {

// Settings under which the preference "ads" can remove ads at all; with the condition left unset
// the manager ignores that preference.
AdsSettings withRemoveAds() {
  AdsSettings s;
  s.RemoveAdsCondition = Condition{};
  return s;
}

// freeTime and interval are in seconds, skip is a number of requests. The three stages apply in
// that order: nothing shows during freeTime, then skip requests are swallowed, then shows keep at
// least interval apart.
AdsSettings withPipeline(float freeTime, int skip, float interval) {
  AdsSettings s = withRemoveAds();
  s.控制插页显示 = true;
  s.游戏开始后_不接收插页的时间 = freeTime;
  s.游戏开始后_插页开始接收后_跳过几次本该显示的插页 = skip;
  s.第一次显示插页后_插页显示最小间隔 = interval;
  return s;
}

}  // namespace

TEST(AdvertisementManagerQOB, ThePipelineHoldsBackSkipsThenThrottles) {
  AdWorld w;
  AdvertisementManagerQOB m(withPipeline(60, 2, 30));
  m.Initialize();
  // Moves the clock on to the absolute time t, so calls must come in ascending order. An ad is
  // made ready before each request, so that only the pipeline can hold it back. The result is the
  // total of shows so far, not those of this call.
  auto requestAt = [&](double t, int requests = 1) {
    w.seconds(t - w.world.time().now());
    w.sdk->ready.insert("interstitial");
    for (int i = 0; i < requests; ++i) m.ShowInterstitial();
    w.frame();
    return w.sdk->count("showInterstitial i1");
  };
  EXPECT_EQ(requestAt(10), 0) << "within the first minute";
  EXPECT_EQ(requestAt(50), 0);
  EXPECT_EQ(requestAt(61), 0) << "first skipped";
  EXPECT_EQ(requestAt(62), 0) << "second skipped";
  EXPECT_EQ(requestAt(63), 1) << "third shows";
  // 80 is 17 s after the show at 63 and too early; 94 is 31 s after it and passes.
  EXPECT_EQ(requestAt(80), 1) << "within 30 s of the last";
  EXPECT_EQ(requestAt(94), 2);
  EXPECT_EQ(requestAt(130, 3), 3) << "several requests in one frame count as one";
  EXPECT_EQ(requestAt(170), 4);
  // Nine frames carried requests although eleven calls were made: the three at 130 went through
  // the pipeline as one. Four of the nine passed, at 63, 94, 130 and 170.
  EXPECT_EQ(w.log.count("Ads:------------------use interstitial control------------------"), 9);
  EXPECT_EQ(w.log.count("interstitial control passed show interstitial"), 4);
}

TEST(AdvertisementManagerQOB, WithoutThePipelineEachRequestShowsUnlessAdsAreRemoved) {
  AdWorld w;
  AdvertisementManagerQOB m(withRemoveAds());
  m.Initialize();
  m.ShowInterstitial();
  EXPECT_TRUE(w.log.contains("Ads:------------------interstitial not ready------------------"));
  // Two shows without any time between them: with the pipeline off there is no minimum interval.
  for (int i = 0; i < 2; ++i) {
    w.sdk->ready.insert("interstitial");
    m.ShowInterstitial();
  }
  EXPECT_EQ(w.sdk->count("showInterstitial i1"), 2);
  EXPECT_EQ(w.log.count("real show interstitial"), 2);

  // Set after Initialize, so ad removal has to be looked up on each request and not just at
  // start-up.
  w.world.prefs().setInt("ads", 1);
  w.sdk->ready.insert("interstitial");
  m.ShowInterstitial();
  EXPECT_EQ(w.sdk->count("showInterstitial i1"), 2);
  EXPECT_TRUE(w.log.contains("Ads:------------------ad removed------------------"));
}

// Idle spells and closing the hint pages or the wheel ask the adapter straight away, past the
// pipeline, but a player who bought ad removal gets none of them.
TEST(AdvertisementManagerQOB, InterstitialsOutsideThePipelineStopOnceAdsAreRemoved) {
  AdWorld w;
  auto showsOne = [&] {
    // Compares with the count before the request, as the shows of earlier calls stay in the total.
    int before = w.sdk->count("showInterstitial i1");
    w.sdk->ready.insert("interstitial");
    AdvertisementManagerQOB::ShowInterstitialOutsideThePipeline();
    return w.sdk->count("showInterstitial i1") == before + 1;
  };
  EXPECT_TRUE(showsOne()) << "no ad flow manager in the run: the adapter is asked as it is";
  AdvertisementManagerQOB m(withPipeline(60, 2, 30));
  m.Initialize();
  // No time has passed, so the pipeline would still be in its first 60 seconds and would refuse
  // this request.
  EXPECT_TRUE(showsOne()) << "at once, whatever the pipeline holds back";
  w.world.prefs().setInt("ads", 1);
  EXPECT_FALSE(showsOne());
  EXPECT_TRUE(w.log.contains("Ads:------------------ad removed------------------"));
}

TEST(AdvertisementManagerQOB, BannerLocksAreASetAndHideTheBannerWhileAnyIsHeld) {
  AdWorld w;
  AdvertisementManagerQOB m(withRemoveAds());
  m.Initialize();
  // Initialize puts the banner up by itself, without a call to ShowBanner.
  EXPECT_EQ(w.sdk->count("showBanner bottom"), 1);
  w.log.clear();
  m.AddBannerLock(7);
  EXPECT_EQ(w.sdk->count("hideBanner"), 1);
  EXPECT_TRUE(w.log.contains("call hide banner"));
  EXPECT_TRUE(w.log.contains("Ads:------------------hide banner------------------"));
  // Adding 7 twice keeps one entry, so a single removal releases it: {7}, {7, 9}, then {9}. A
  // counter would still hold two locks here.
  m.AddBannerLock(7);
  m.AddBannerLock(9);
  m.RemoveBannerLock(7);
  EXPECT_EQ(m.BannerLock.count(), 1);
  // Emptied so that the messages checked below can only come from releasing the last lock.
  w.log.clear();
  m.RemoveBannerLock(9);
  // Removing a lock that is no longer held must not show the banner a second time.
  m.RemoveBannerLock(9);
  EXPECT_TRUE(w.log.contains("call show banner"));
  EXPECT_TRUE(w.log.contains("Ads:------------------show banner------------------"));
  EXPECT_EQ(w.sdk->count("showBannerAgain"), 1) << "the banner came back where it was";
  EXPECT_TRUE(m._bannerShowing);
}

TEST(AdvertisementManagerQOB, RemovingAdsTakesTheBannerDownWithinAFrame) {
  AdWorld w;
  int removedMessages = 0;
  // Subscribed before the manager exists, so no removal message can be missed.
  ed::rx::MessageBroker::Default().receive<Ads::Message::AdRemovedMessage>().subscribe(
      [&](const auto&) { ++removedMessages; });
  AdvertisementManagerQOB m(withRemoveAds());
  m.Initialize();
  w.frame();
  // Only the preference changes and nobody tells the manager; it has to notice on the next frame.
  w.world.prefs().setInt("ads", 1);
  w.frame();
  EXPECT_EQ(w.sdk->count("hideBanner"), 1);
  EXPECT_TRUE(w.log.contains("remove ad:hidebanner"));
  EXPECT_FALSE(m._bannerShowing);
  w.frame();
  // Both ways of bringing the banner back are tried, a direct request and a released lock. The sum
  // below stays at the one show from Initialize.
  m.ShowBanner();
  m.RemoveBannerLock(1);
  EXPECT_EQ(removedMessages, 1);
  EXPECT_EQ(w.sdk->count("showBanner bottom") + w.sdk->count("showBannerAgain"), 1);
  EXPECT_TRUE(w.log.contains("Ads:------------------ad removed------------------"));
}

TEST(AdvertisementManagerQOB, WithAdsRemovedAtStartNoBannerEverShowsAndLocksDoNothing) {
  AdWorld w;
  w.world.prefs().setInt("ads", 1);
  AdvertisementManagerQOB m(withRemoveAds());
  m.Initialize();
  m.AddBannerLock(3);
  m.RemoveBannerLock(3);
  w.frame();
  EXPECT_EQ(w.sdk->count("showBanner bottom"), 0);
  EXPECT_EQ(w.sdk->count("hideBanner"), 0);
  EXPECT_TRUE(w.log.contains("ad manager init done"));

  AdWorld noCondition;
  noCondition.world.prefs().setInt("ads", 1);
  AdvertisementManagerQOB plain{AdsSettings{}};
  EXPECT_FALSE(plain.AdRemoved()) << "without a remove-ads condition ads are never removed";
}

TEST(AdvertisementManagerQOB, ABannerAskedForBeforeStartUpWaitsAndAHideCancelsIt) {
  AdWorld w;
  AdvertisementManagerQOB m(withRemoveAds());
  m.ShowBanner();
  EXPECT_TRUE(w.log.contains("banner not ready"));
  m.HideBanner();
  EXPECT_TRUE(w.log.contains("no banner to hide"));
  // Initialize would show a banner of its own and hide the result, so only the flag is set. The
  // frame is what would serve a request still waiting.
  m._initDone = true;  // as if start-up finished elsewhere
  w.frame();
  EXPECT_EQ(w.sdk->count("showBanner bottom"), 0) << "the hide cancelled the waiting request";

  // The counterpart without a hide: here the waiting request survives and the frame serves it.
  AdvertisementManagerQOB late(withRemoveAds());
  late.ShowBanner();
  late._initDone = true;
  w.frame();
  EXPECT_EQ(w.sdk->count("showBanner bottom"), 1);
}

TEST(AdvertisementManagerQOB, RewardVideosRunTheirCallbackOnlyWhenTheVideoPays) {
  AdWorld w;
  AdvertisementManagerQOB m(withRemoveAds());
  m.Initialize();
  int paid = 0;
  // No video is ready, so this callback is dropped for good: after the next video pays, paid is 1
  // and not 2.
  m.ShowRewardVideo([&] { ++paid; });
  EXPECT_TRUE(w.log.contains("Ads:------------------reward video not ready------------------"));
  w.sdk->ready.insert("reward");
  w.world.prefs().setInt("ads", 1);  // removing ads does not touch rewarded videos
  m.ShowRewardVideo([&] { ++paid; });
  EXPECT_TRUE(w.log.contains("real show reward"));
  ed::test::FakeAdSdk::fromSdkThread([&] { w.sdk->reward->onReward("r1"); });
  w.frame();
  EXPECT_EQ(paid, 1);
  w.sdk->ready.insert("reward");
  // The callback of the video before must not run again for this one, so paid stays at 1.
  m.ShowRewardVideo();  // no callback: entering or passing a level
  ed::test::FakeAdSdk::fromSdkThread([&] { w.sdk->reward->onReward("r1"); });
  w.frame();
  EXPECT_EQ(paid, 1);
}

TEST(AdInstaller, TheContainerBuildsTheManagerEagerlyAndInitialisesIt) {
  AdWorld w;
  bool announced = false;
  // The subscription comes first because the message is sent while the container starts. The
  // subscriber also has to answer through _InitCallback, which reports its part of the
  // initialisation as done.
  ed::rx::MessageBroker::Default().receive<Ads::Message::InitAdsMessage>().subscribe(
      [&](const Ads::Message::InitAdsMessage& m) {
        announced = true;
        m._InitCallback({});
      });
  auto& container = Ads::AdInstaller::StartContainer(w.world);
  ASSERT_NE(Ads::ADManager::Instance, nullptr);
  EXPECT_EQ(container.resolve<AdvertisementManagerQOB>(), Ads::ADManager::Instance);
  // A second start returns the same container and must not initialise the ads again, which the
  // single loadPlugins below confirms.
  EXPECT_EQ(&Ads::AdInstaller::StartContainer(w.world), &container);
  EXPECT_TRUE(announced);
  EXPECT_TRUE(w.log.contains("Ads:------------------{0} ad init done------------------"));
  EXPECT_TRUE(w.log.contains("Ads:------------------init ad manager with version logic------------------"));
  EXPECT_TRUE(w.log.contains("Ads:------------------ad manager init done------------------"));
  EXPECT_EQ(w.sdk->count("loadPlugins"), 1);
}

TEST(BannerLockerScript, HoldsALockWhileEnabled) {
  AdWorld w;
  AdvertisementManagerQOB m(withRemoveAds());
  m.Initialize();
  ed::Node* panel = w.world.createNode("hintPanel");
  panel->addComponent<BannerLockerScript>();
  w.frame();
  EXPECT_EQ(m.BannerLock.count(), 1);
  EXPECT_FALSE(m._bannerShowing);
  // No frame is run after this: disabling the node releases the lock and brings the banner back at
  // once.
  panel->setActive(false);
  EXPECT_EQ(m.BannerLock.count(), 0);
  EXPECT_TRUE(m._bannerShowing);
  panel->setActive(true);
  // Destroyed while enabled, the panel must still give its lock back, or the banner would stay
  // hidden with nobody left to release it. The frame lets the destruction take place.
  w.world.destroy(panel);
  w.frame();
  EXPECT_EQ(m.BannerLock.count(), 0);
}
