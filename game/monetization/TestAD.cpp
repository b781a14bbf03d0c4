/*
 * Starts the ad adapter when the component awakes and offers handlers without parameters that
 * forward to AdvertisementManager, so that buttons can call them by name.
 */
#include "game/monetization/TestAD.h"

#include "engine/log/Log.h"
#include "game/monetization/AdvertisementManager.h"

void TestAD::describe(ed::ClassBuilder<TestAD>& c) {
  c.handler("showInterAD", &TestAD::showInterAD)
      .handler("showRewardAD", &TestAD::showRewardAD)
      .handler("showNativeAd", &TestAD::showNativeAd)
      .handler("showBannerAd", &TestAD::showBannerAd)
      .handler("gotoMainScenes", &TestAD::gotoMainScenes);
}
ED_REGISTER(TestAD, "");

void TestAD::awake() { AdvertisementManager::initAds(); }

void TestAD::showInterAD() { AdvertisementManager::showInterstitialAd(); }
// The reward callback is empty, so a reward ad shown from here pays nothing out.
void TestAD::showRewardAD() { AdvertisementManager::showRewardAd([] {}); }
void TestAD::showNativeAd() { AdvertisementManager::showNative(false); }
void TestAD::showBannerAd() { AdvertisementManager::showBannerAd(false); }
void TestAD::gotoMainScenes() { ed::Log::info("Developer gotoMainScenes"); }
