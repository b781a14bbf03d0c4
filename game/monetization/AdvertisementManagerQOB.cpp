/*
 * Decides when adverts may appear and leaves the showing itself to AdvertisementManager.
 * Initialize runs InitSdk, which starts the SDK, builds the interstitial pipeline if the settings
 * ask for it, and starts the banner watches unless ads have been removed. From then on the banner
 * follows the number of locks in BannerLock, while ShowInterstitial either goes to the adapter or
 * raises interstitialCounter, which the pipeline polls. _initDone and _bannerShowing guard the
 * banner calls, so ShowBanner may come early or twice.
 */
#include "game/monetization/AdvertisementManagerQOB.h"

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/rx/MessageBroker.h"
#include "engine/rx/WorldTicker.h"
#include "game/core/GameConnections.h"
#include "game/core/GameManager.h"
#include "game/monetization/ADManager.h"
#include "game/monetization/AdRemovedMessage.h"
#include "game/monetization/AdvertisementManager.h"
#include "game/monetization/InitAdsMessage.h"

namespace Ads {

ED_RESET_HOOK([] { ADManager::Instance = nullptr; });

AdvertisementManagerQOB::AdvertisementManagerQOB(AdsSettings st)
    : _st(st), ticker_(ed::rx::WorldTicker::current()) {
  _initDone = false;
  _bannerShowing = false;
  ADManager::Instance = this;
}

AdvertisementManagerQOB::~AdvertisementManagerQOB() {
  // The callbacks capture this, so both sets of subscriptions end before the members they read are
  // gone.
  subscriptions_.dispose();
  bannerReadyReveiver.dispose();
  // A newer manager may have put itself in Instance already; clearing it regardless would cut off
  // the live one.
  if (ADManager::Instance == this) ADManager::Instance = nullptr;
}

void AdvertisementManagerQOB::ShowLog(const std::string& s) {
  ed::Log::info("Ads:------------------" + s + "------------------");
}

int AdvertisementManagerQOB::LockKey(const ed::Object* holder) {
  // Slot and generation together name one object for the whole run.
  uint64_t id = (uint64_t(holder->generation()) << 32) | holder->slot();
  // The mixing carries the generation into the low bits. Without it the mask below would keep only
  // the slot, and slot 5 of generations 1 and 2 would both give key 5.
  id ^= id >> 29;
  id *= 0xbf58476d1ce4e5b9ull;
  id ^= id >> 32;
  // Dropping the top bit keeps the key from being negative.
  return int(id & 0x7fffffff);
}

// ---------------------------------------------------------------- initialisation

void AdvertisementManagerQOB::Initialize() { InitSdk(); }

void AdvertisementManagerQOB::InitSdk() {
  ShowLog("init ad manager with version logic");
  AdvertisementManager::initAds();
  ed::rx::MessageBroker::Default().publish(
      Message::InitAdsMessage{[](const AdBasicFunction&) { ShowLog("{0} ad init done"); }});
  if (_st.UseInterstitialMessage()) buildInterstitialPipeline();
  // Must be set before the banner watches start: their first ShowBanner would otherwise find the
  // manager not ready and only leave a waiting request.
  _initDone = true;
  if (!AdRemoved()) followBannerLocksAndRemoval();
  ShowLog("ad manager init done");
}

// Each step drops requests before the next one counts them. Those made during the free time at the
// start do not use up the skip count, and skipped ones do not open a throttle interval. The log
// step stands ahead of the gates, so it also reports requests that are dropped later.
void AdvertisementManagerQOB::buildInterstitialPipeline() {
  interstitialCounter = 0;
  auto clock = ticker_.clock();
  // The starting value 0 is filtered out, as it is no request. With a skip count of 2 the third
  // request gets through; with an interval of 60 seconds, one 30 seconds later is dropped and one
  // 70 seconds later is shown.
  subscriptions_.add(ticker_.everyValueChanged<int>([this] { return interstitialCounter; })
                         .where([](int count) { return count != 0; })
                         .doOnNext([](int) { ShowLog("use interstitial control"); })
                         .skipFor(clock, _st.InterstitialMessage_StartGameFreeTime())
                         .skip(_st.InterstitialMessage_SkipCount())
                         .throttleFirst(clock, _st.InterstitialMessage_ShowInterval())
                         .subscribe([](int) {
                           ShowLog("interstitial control passed show interstitial");
                           AdvertisementManager::showInterstitialAd();
                         }));
}

void AdvertisementManagerQOB::followBannerLocksAndRemoval() {
  subscriptions_.add(BannerLock.observeCountChanged().subscribe([this](int count) {
    if (count != 0)
      HideBanner();
    else
      ShowBanner();
  }));
  ShowBanner();
  // Runs once, when the removal condition first holds. ShowBanner refuses from then on, so a lock
  // released later does not bring the banner back.
  subscriptions_.add(ticker_.everyValueChanged<bool>([this] { return AdRemoved(); })
                         .where([](bool removed) { return removed; })
                         .first()
                         .subscribe([this](bool) {
                           ShowLog("remove ad:hidebanner");
                           HideBanner();
                           ed::rx::MessageBroker::Default().publish(Message::AdRemovedMessage{});
                         }));
}

// ---------------------------------------------------------------- readiness

bool AdvertisementManagerQOB::AdRemoved() const {
  // Without a condition in the settings, ads count as not removed.
  return _st.RemoveAdsCondition && _st.RemoveAdsCondition->IsComplete();
}

bool AdvertisementManagerQOB::InterstitialReady() const { return AdvertisementManager::hasInterstitialAdReady(); }

bool AdvertisementManagerQOB::RewardVideoReady() const { return AdvertisementManager::hasRewardADReady(); }

// ---------------------------------------------------------------- banner

void AdvertisementManagerQOB::ShowBanner() {
  ShowLog("call show banner");
  if (AdRemoved()) {
    ShowLog("ad removed");
    return;
  }
  if (_bannerShowing) {
    ShowLog("banner already show");
    return;
  }
  if (!_initDone) {
    // Only the latest request waits; it is carried out once initialisation is done.
    bannerReadyReveiver.dispose();
    bannerReadyReveiver = ticker_.everyValueChanged<bool>([this] { return _initDone; })
                              .where([](bool done) { return done; })
                              .first()
                              .subscribe([this](bool) { ShowBanner(); });
    ShowLog("banner not ready");
    return;
  }
  ShowLog("show banner");
  // The argument is isTop, so the banner is asked for at the bottom.
  AdvertisementManager::showBannerAd(false);
  _bannerShowing = true;
}

void AdvertisementManagerQOB::HideBanner() {
  ShowLog("call hide banner");
  if (!_bannerShowing) {
    // A request still waiting for initialisation is withdrawn too, or the banner would come up
    // after it was told to hide.
    bannerReadyReveiver.dispose();
    ShowLog("no banner to hide");
    return;
  }
  AdvertisementManager::hideBannerAd();
  ShowLog("hide banner");
  _bannerShowing = false;
}

void AdvertisementManagerQOB::AddBannerLock(int Key) {
  // Keys are held once: a holder that locks twice is released by a single RemoveBannerLock.
  if (!BannerLock.contains(Key)) BannerLock.add(Key);
}

void AdvertisementManagerQOB::RemoveBannerLock(int Key) { BannerLock.remove(Key); }

// ---------------------------------------------------------------- interstitial and reward

void AdvertisementManagerQOB::ShowInterstitial() {
  ShowLog("call interstitial");
  if (AdRemoved()) {
    ShowLog("ad removed");
    return;
  }
  // Checked before the counter is raised, so a request with no advert loaded does not use up the
  // pipeline's skip count.
  if (!InterstitialReady()) {
    ShowLog("interstitial not ready");
    return;
  }
  if (!_st.UseInterstitialMessage()) {
    ShowLog("real show interstitial");
    AdvertisementManager::showInterstitialAd();
    return;
  }
  // Two requests between two polls change the counter once as the pipeline sees it, and so pass as
  // one.
  ++interstitialCounter;  // the pipeline sees the new count within a frame
}

// Leaves interstitialCounter alone, so an advert shown here neither counts as a skip nor opens a
// throttle interval.
void AdvertisementManagerQOB::ShowInterstitialOutsideThePipeline() {
  if (AdvertisementManagerQOB* manager = ADManager::Instance; manager && manager->AdRemoved()) {
    ShowLog("ad removed");
    return;
  }
  AdvertisementManager::showInterstitialAd();
}

// Ad removal is not checked, so rewarded videos stay on offer after it. RewardCallback may be
// empty, and it is not called when no video is ready.
void AdvertisementManagerQOB::ShowRewardVideo(std::function<void()> RewardCallback) {
  ShowLog("call reward video");
  if (!RewardVideoReady()) {
    ShowLog("reward video not ready");
    return;
  }
  ShowLog("real show reward");
  AdvertisementManager::showRewardAd([RewardCallback] {
    if (RewardCallback) RewardCallback();
  });
}

// ShowRewardVideo only logs when no video is ready; telling the player is left to whoever calls
// this.
void AdvertisementManagerQOB::ADNotReady() {
  auto language = GameConnections::device().systemLanguage();
  GameManager* gm = GameManager::GetInstance();
  if (language == ed::SystemLanguage::Chinese || language == ed::SystemLanguage::ChineseSimplified ||
      language == ed::SystemLanguage::ChineseTraditional)
    gm->showMessage("友情提示", "广告未准备好，请稍后尝试");
  else if (language == ed::SystemLanguage::Japanese)
    gm->showMessage("友情のしるし", "広告未準備が少々お待ちください、试");
  else
    gm->showMessage("Tips", "The AD is not ready, please try later");
}

}  // namespace Ads
