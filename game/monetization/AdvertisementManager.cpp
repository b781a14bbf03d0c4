/*
 * Drives banner, interstitial, rewarded and native adverts through the SDK with class-wide state.
 * initAds() registers the app and requests the first advert of each kind; the has and show calls
 * then query the SDK, and listeners report back. Listener work is posted to the main-thread queue,
 * so the counters and loading flags they share with the load methods change there. A closed
 * interstitial or rewarded video requests its successor, and failed loads of these two are
 * repeated up to a limit. The ids must be read by loadBuildSettings() before initAds() runs.
 */
#include "game/monetization/AdvertisementManager.h"

#include <utility>

#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/MainThreadQueue.h"
#include "engine/sdk/SdkServices.h"
#include "game/core/GameConnections.h"

using ed::Log;
using ed::sdk::AdExtras;

namespace {

const char* trueFalse(bool b) { return b ? "True" : "False"; }

// Every listener call goes through here: it runs on the main thread, in the order the SDK
// made the calls, from the next frame on.
class MainThreadListener {
 public:
  // The queue is taken from the world that is current when the listener is made, and the shared
  // pointer keeps it alive for calls that come late. A new world therefore needs new listeners,
  // which is why the reset hook drops the old ones.
  MainThreadListener() : queue_(ed::sdk::MainThreadQueue::of(ed::World::current())) {}

 protected:
  void onMain(std::function<void()> work) const { queue_->post(std::move(work)); }

 private:
  std::shared_ptr<ed::sdk::MainThreadQueue> queue_;
};

}  // namespace

// ---------------------------------------------------------------- listeners

class AdvertisementManager::InitListener : public ed::sdk::AdInitListener, MainThreadListener {
 public:
  // Both outcomes are only logged: initAds() requests the first adverts right after initialize()
  // without waiting for either.
  void initSuccess() override {
    onMain([] { Log::info("Developer Develop callback SDK initSuccess"); });
  }
  void initFail(const std::string& msg) override {
    onMain([msg] { Log::info("Developer callback SDK initFail:" + msg); });
  }
};

class AdvertisementManager::InterstitalCallback : public ed::sdk::AdInterstitialListener, MainThreadListener {
 public:
  void onInterstitialAdLoad(const std::string& id) override {
    // The id is captured by value because the work runs in a later frame, when the SDK's argument
    // may be gone.
    onMain([id] {
      Log::info("Developer callback onInterstitialAdLoad :" + id);
      // A successful load ends the run of failures, so the next one has the full number of repeats
      // again.
      InterstitialFailLoadCount = 0;
    });
  }
  void onInterstitialAdLoadFail(const std::string& id, const std::string& code, const std::string& message) override {
    onMain([=] {
      Log::info("Developer callback onInterstitialAdLoadFail :" + id + "--code:" + code + "--msg:" + message);
      reloadInterstitialAd();
    });
  }
  void onInterstitialAdShow(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onInterstitialAdShow :" + id); });
  }
  void onInterstitialAdFailedToShow(const std::string& id) override {
    onMain([id] {
      Log::info("Developer callback onInterstitialAdFailedToShow :" + id);
      // A failed showing is not a failed load, so the count starts over before the replacement is
      // requested.
      InterstitialFailLoadCount = 0;
      loadInterstitialAd();
    });
  }
  void onInterstitialAdClose(const std::string& id) override {
    onMain([id] {
      Log::info("Developer callback onInterstitialAdClose :" + id);
      // Closing is the moment to fetch the next interstitial, so that one can be ready before the
      // game asks again.
      InterstitialFailLoadCount = 0;
      loadInterstitialAd();
    });
  }
  void onInterstitialAdClick(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onInterstitialAdClick :" + id); });
  }
  void onInterstitialAdStartPlayingVideo(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onInterstitialAdStartPlayingVideo :" + id); });
  }
  void onInterstitialAdEndPlayingVideo(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onInterstitialAdEndPlayingVideo :" + id); });
  }
  void onInterstitialAdFailedToPlayVideo(const std::string& id, const std::string& code,
                                         const std::string& message) override {
    onMain([=] {
      InterstitialFailLoadCount = 0;
      loadInterstitialAd();
      Log::info("Developer callback onInterstitialAdFailedToPlayVideo :" + id + "--code:" + code + "--msg:" + message);
    });
  }
};

// Banner events are logged and change no state, unlike the interstitial, native and reward events,
// which clear flags or start loads.
class AdvertisementManager::BannerCallback : public ed::sdk::AdBannerListener, MainThreadListener {
 public:
  void onAdLoad(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onAdLoad :" + id); });
  }
  void onAdLoadFail(const std::string& id, const std::string& code, const std::string& message) override {
    onMain([=] { Log::info("Developer callback onAdLoadFail : : " + id + "--code:" + code + "--msg:" + message); });
  }
  void onAdImpress(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onAdImpress :" + id); });
  }
  void onAdClick(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onAdClick :" + id); });
  }
  void onAdAutoRefresh(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onAdAutoRefresh :" + id); });
  }
  void onAdAutoRefreshFail(const std::string& id, const std::string& code, const std::string& message) override {
    onMain([=] { Log::info("Developer callback onAdAutoRefreshFail : " + id + "--code:" + code + "--msg:" + message); });
  }
  void onAdClose(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onAdClose :" + id); });
  }
  void onAdCloseButtonTapped(const std::string& id) override {
    onMain([id] { Log::info("Developer callback onAdCloseButtonTapped :" + id); });
  }
};

class AdvertisementManager::NativeCallbackListener : public ed::sdk::AdNativeListener, MainThreadListener {
 public:
  void onAdLoaded(const std::string& id) override {
    onMain([id] {
      Log::info("Developer onAdLoaded------:" + id);
      // Cleared on success and on failure alike; while it is set, loadNative() refuses to send
      // another request.
      isLoadNativeAD = false;
    });
  }
  void onAdLoadFail(const std::string& id, const std::string& code, const std::string& message) override {
    onMain([=] {
      Log::info("Developer onAdLoadFail------:" + id + "--code:" + code + "--msg:" + message);
      // No repeat is started here. The next request comes from showNative() finding nothing ready,
      // or from hiddenNativeAd() clearing a shown advert.
      isLoadNativeAD = false;
    });
  }
  void onAdImpressed(const std::string& id) override { logOnMain("Developer onAdImpressed------:", id); }
  void onAdClicked(const std::string& id) override { logOnMain("Developer onAdClicked------:", id); }
  void onAdVideoStart(const std::string& id) override { logOnMain("Developer onAdVideoStart------:", id); }
  void onAdVideoEnd(const std::string& id) override { logOnMain("Developer onAdVideoEnd------:", id); }
  void onAdVideoProgress(const std::string& id) override { logOnMain("Developer onAdVideoProgress------:", id); }
  void onAdCloseButtonClicked(const std::string& id) override {
    logOnMain("Developer onAdCloseButtonClicked------:", id);
  }

 private:
  // Shared by the events that only log. The text and a copy of the id move into the posted work,
  // which joins them on the main thread.
  void logOnMain(std::string text, const std::string& id) const {
    onMain([text = std::move(text), id] { Log::info(text + id); });
  }
};

class AdvertisementManager::RewardCallbackListener : public ed::sdk::AdRewardListener, MainThreadListener {
 public:
  void onRewardedVideoAdLoaded(const std::string&) override {
    onMain([] {
      Log::info("Developer onRewardedVideoAdLoaded------");
      isLoadRewardAD = false;
      RewardFailLoadCount = 0;
    });
  }
  void onRewardedVideoAdLoadFail(const std::string&, const std::string& code, const std::string& message) override {
    onMain([=] {
      // Must be cleared before reloadRewardAD(), because loadRewardAD() returns at once while the
      // flag is set and the repeat would be counted but not sent.
      isLoadRewardAD = false;
      reloadRewardAD();
      Log::info("Developer onRewardedVideoAdLoadFail------:code" + code + "--message:" + message);
    });
  }
  void onRewardedVideoAdPlayStart(const std::string&) override {
    onMain([] { Log::info("Developer onRewardedVideoAdPlayStart------"); });
  }
  void onRewardedVideoAdPlayEnd(const std::string&) override {
    onMain([] { Log::info("Developer onRewardedVideoAdPlayEnd------"); });
  }
  void onRewardedVideoAdPlayFail(const std::string&, const std::string& code, const std::string& message) override {
    onMain([=] {
      Log::info("Developer onRewardedVideoAdPlayFail------code:" + code + "---message:" + message);
      RewardFailLoadCount = 0;
      loadRewardAD();
    });
  }
  void onRewardedVideoAdPlayClosed(const std::string&, bool isReward) override {
    onMain([isReward] {
      // isReward is only logged. The reward itself is paid from onReward(), so paying here as well
      // would give it twice.
      Log::info(std::string("Developer onRewardedVideoAdPlayClosed------isReward:") + trueFalse(isReward));
      RewardFailLoadCount = 0;
      loadRewardAD();
    });
  }
  void onRewardedVideoAdPlayClicked(const std::string&) override {
    onMain([] { Log::info("Developer onRewardVideoAdPlayClicked------"); });
  }
  void onReward(const std::string&) override {
    onMain([] {
      Log::info("Developer onReward------");
      notifiRewardResult();
    });
  }
};

// ---------------------------------------------------------------- class-wide state

ED_RESET_HOOK([] {
  // Static members outlive a world, so the hook puts the counters, flags, callbacks and listeners
  // back to their starting values.
  AdvertisementManager::InterstitialFailLoadCount = 0;
  AdvertisementManager::InterstitialFailLoadMaxCount = 3;
  AdvertisementManager::RewardFailLoadCount = 0;
  AdvertisementManager::RewardFailLoadMaxCount = 3;
  AdvertisementManager::notiRewardResult = nullptr;
  AdvertisementManager::notiRewardFailedResult = nullptr;
  // With the pointer empty, the next load creates a listener for the world then current and
  // registers it with that world's SDK.
  AdvertisementManager::callback.reset();
  AdvertisementManager::bannerCallback.reset();
  AdvertisementManager::isShowBanner = false;
  AdvertisementManager::callbackListener.reset();
  AdvertisementManager::isShowNativeAD = false;
  AdvertisementManager::isLoadNativeAD = false;
  AdvertisementManager::isLoadRewardAD = false;
  AdvertisementManager::callbackRewardListener.reset();
  AdvertisementManager::initListener.reset();
  AdvertisementManager::currentNativeView = 0;
  AdvertisementManager::loadBuildSettings();
});

// A missing document, a missing key or a value that is not a string gives an empty text. For
// interstitial, rewarded and native adverts an empty id switches the kind off: their load and show
// methods return before they reach the SDK's load or show call.
void AdvertisementManager::loadBuildSettings() {
  auto doc = ed::Resources::root().empty() ? nullptr : ed::Resources::loadTemplate("settings/adNetwork");
  auto text = [&](const char* key) -> std::string {
    const ed::Json* v = doc ? doc->get(key) : nullptr;
    return v && v->isString() ? v->asString() : std::string();
  };
  iosAppId = text("iosAppId");
  iosAppKey = text("iosAppKey");
  iosInterstitialID = text("iosInterstitialID");
  iosBannerID = text("iosBannerID");
  iosRewardID = text("iosRewardID");
  iosNativeID = text("iosNativeID");
  androidAppId = text("androidAppId");
  androidAppKey = text("androidAppKey");
  androidInterstitialID = text("androidInterstitialID");
  androidBannerID = text("androidBannerID");
  androidRewardID = text("androidRewardID");
  androidNativeID = text("androidNativeID");
  sdkChannel = text("sdkChannel");
  // Emptied first so entries from an earlier read do not survive; values that are not strings are
  // left out.
  sdkCustomMap.clear();
  if (const ed::Json* custom = doc ? doc->get("sdkCustomMap") : nullptr; custom && custom->isObject())
    for (auto& [key, value] : custom->members())
      if (value.isString()) sdkCustomMap[key] = value.asString();
}

// Looked up on each call, so the class keeps no reference to the SDK of a world that has ended.
ed::sdk::AdSdk& AdvertisementManager::sdk() { return ed::sdk::SdkServices::ads(ed::World::current()); }

std::shared_ptr<ed::sdk::MainThreadQueue> AdvertisementManager::mainThread() {
  return ed::sdk::MainThreadQueue::of(ed::World::current());
}

// The four getters answer the Android ids, matching the Android app id and key that initAds()
// hands over.
std::string AdvertisementManager::getInterstitialID() { return androidInterstitialID; }
std::string AdvertisementManager::getBannerID() { return androidBannerID; }
std::string AdvertisementManager::getRewardID() { return androidRewardID; }
std::string AdvertisementManager::getNativeID() { return androidNativeID; }

// ---------------------------------------------------------------- start-up and loading

void AdvertisementManager::initAds() {
  auto& s = sdk();
  s.loadPlugins();
  // The channel, the custom map and the log switch are handed over first, so they are in place
  // when initialize() runs.
  s.setChannel(sdkChannel);
  s.setCustomMap(sdkCustomMap);
  s.setDebugLog(false);
  // The SDK receives a plain pointer, so this shared pointer is what keeps the listener alive. It
  // must not be released while the SDK can still call it.
  if (!initListener) initListener = std::make_shared<InitListener>();
  s.initialize(androidAppId, androidAppKey, initListener.get());
  if (s.isEuropeanTraffic() && s.consentLevel() == 2) s.showConsentDialog();
  loadBannerAd();
  loadInterstitialAd();
  loadRewardAD();
  loadNative();
}

void AdvertisementManager::loadBannerAd() {
  // Created and registered once, and before the request, so the events of the first load already
  // have a listener.
  if (!bannerCallback) {
    bannerCallback = std::make_shared<BannerCallback>();
    sdk().setBannerListener(bannerCallback.get());
  }
  int width = GameConnections::device().screenWidth();
  // The banner spans the screen width at a fixed height of 180: a width of 1080 asks for
  // "1080x180".
  AdExtras extras{{ed::sdk::AdSdk::kBannerSizeKey, std::to_string(width) + "x180"}};
  sdk().loadBanner(getBannerID(), extras);
}

void AdvertisementManager::loadInterstitialAd() {
  if (getInterstitialID().empty()) return;
  if (!callback) {
    callback = std::make_shared<InterstitalCallback>();
    sdk().setInterstitialListener(callback.get());
  }
  sdk().loadInterstitial(getInterstitialID(), {});
}

void AdvertisementManager::loadRewardAD() {
  // One rewarded request runs at a time. The flag is set just below and cleared by the loaded or
  // load-failed event.
  if (getRewardID().empty() || isLoadRewardAD) return;
  isLoadRewardAD = true;
  cleanad();
  if (!callbackRewardListener) {
    callbackRewardListener = std::make_shared<RewardCallbackListener>();
    sdk().setRewardListener(callbackRewardListener.get());
    // Sent along with the first registration only; the custom data below goes out with each
    // request.
    sdk().setRewardNetworkSettings(getRewardID(), addsetting());
  }
  sdk().setRewardCustomData(getRewardID(), {{"placement_custom_key", "placement_custom"}});
  sdk().loadReward(getRewardID(), {});
}

void AdvertisementManager::loadNative() {
  if (getNativeID().empty() || isLoadNativeAD) return;
  if (!callbackListener) {
    callbackListener = std::make_shared<NativeCallbackListener>();
    sdk().setNativeListener(callbackListener.get());
  }
  // Set before the request and cleared by either load result, so calls in between return at the
  // guard above.
  isLoadNativeAD = true;
  sdk().setNativeLocalExtras(getNativeID(), {});
  sdk().loadNative(getNativeID(), {});
}

void AdvertisementManager::reloadInterstitialAd() {
  // With a limit of 3, the first load and three repeats may fail; the fourth failure finds the
  // count at 3 and stops. Loading starts again when a show attempt finds nothing ready, which sets
  // the count back to 0.
  if (InterstitialFailLoadCount >= InterstitialFailLoadMaxCount) return;
  ++InterstitialFailLoadCount;
  loadInterstitialAd();
}

void AdvertisementManager::reloadRewardAD() {
  // Counts like the interstitial version, but the repeat goes out only if the caller has cleared
  // isLoadRewardAD first.
  if (RewardFailLoadCount >= RewardFailLoadMaxCount) return;
  ++RewardFailLoadCount;
  loadRewardAD();
}

// ---------------------------------------------------------------- readiness and showing

bool AdvertisementManager::hasInterstitialAdReady() {
  if (getInterstitialID().empty()) return false;
  return sdk().isInterstitialReady(getInterstitialID());
}

bool AdvertisementManager::hasRewardADReady() {
  if (getRewardID().empty()) return false;
  bool ready = sdk().isRewardReady(getRewardID());
  Log::info(std::string("Developer isReady video....") + trueFalse(ready));
  return ready;
}

bool AdvertisementManager::hasNativeAdReady() {
  if (getNativeID().empty()) return false;
  bool ready = sdk().isNativeReady(getNativeID());
  Log::info(std::string("Developer isAdReady native....:") + trueFalse(ready));
  return ready;
}

bool AdvertisementManager::showInterstitialAd() {
  if (getInterstitialID().empty()) return false;
  if (sdk().isInterstitialReady(getInterstitialID())) {
    sdk().showInterstitial(getInterstitialID());
    return true;
  }
  // Nothing is ready, so the caller gets false now and a fresh load with a full set of repeats is
  // started for a later call.
  InterstitialFailLoadCount = 0;
  loadInterstitialAd();
  return false;
}

// True means the video was handed to the SDK for showing, not that the reward was earned;
// notiReward runs later, from onReward().
bool AdvertisementManager::showRewardAd(std::function<void()> notiReward) {
  if (getRewardID().empty()) return false;
  if (!sdk().isRewardReady(getRewardID())) {
    RewardFailLoadCount = 0;
    loadRewardAD();
    return false;
  }
  Log::info("Developer show video....");
  // Stored before the video starts, so the reward event finds it. A false return above leaves the
  // earlier callback in place.
  notiRewardResult = std::move(notiReward);
  sdk().showReward(getRewardID(), {});
  return true;
}

void AdvertisementManager::notifiRewardResult() {
  // Tested because calling an empty std::function throws std::bad_function_call.
  if (notiRewardResult) notiRewardResult();
}

void AdvertisementManager::showBannerAd(bool isTop) {
  // Banner and native adverts take turns: this hides the native one, and showNative() hides the
  // banner.
  hiddenNativeAd();
  // The flag records that the banner has been shown once, not that it is visible: hideBannerAd()
  // leaves it set. Later calls therefore bring the same banner back, and isTop counts only on the
  // first.
  if (isShowBanner) {
    sdk().showBannerAgain(getBannerID());
    return;
  }
  isShowBanner = true;
  sdk().showBanner(getBannerID(), isTop ? ed::sdk::BannerPosition::Top : ed::sdk::BannerPosition::Bottom);
}

void AdvertisementManager::hideBannerAd() { sdk().hideBanner(getBannerID()); }

// Sizes follow from the screen. For 1080 by 1920, the panel height A is 672, the icon side B is
// 268 (268.8 cut), the text width C is 752 and the text row D is 67. The button starts at 134 and
// is 120 high, so it ends at 254, still above the main image that begins at 268.
ed::sdk::AdNativeLayout AdvertisementManager::nativeLayout(int W, int H, bool isTop) {
  int A = int(H * 0.35);
  int B = int(A * 0.4);
  int C = W - B - 60;
  int D = int(B * 0.25);
  using Element = ed::sdk::AdNativeLayout::Element;
  ed::sdk::AdNativeLayout l;
  // At the bottom the panel starts at H - A, 1248 in the example; the elements below do not depend
  // on isTop.
  l.container = Element{0, isTop ? 0 : H - A, W, A, 17};
  l.appIcon = Element{0, 0, B, B, 34};
  l.mainImage = Element{0, B, W, A - B, 17};
  l.title = Element{B, 0, C, D, 16};
  l.description = Element{B, D, C, D, 10, "#ffffff", "#777777"};
  l.callToAction = Element{B, 2 * D, C, int(B * 0.45), 15, "#ff21bcab", "#ffffff"};
  // The logo takes the 60 units that C leaves free: title and description end at 268 + 752 = 1020,
  // where it begins.
  l.adLogo = Element{W - 60, 0, 60, 30, 17};
  return l;
}

bool AdvertisementManager::showNative(bool isTop) {
  // Done before the checks, so the banner is hidden even when this call returns false.
  hideBannerAd();
  if (getNativeID().empty()) return false;
  if (!hasNativeAdReady()) {
    loadNative();
    return false;
  }
  // Clears the view still on screen while currentNativeView names it; the assignment below would
  // otherwise lose that handle.
  hiddenNativeAd();
  isShowNativeAD = true;
  Log::info("Developer show native....");
  auto& device = GameConnections::device();
  currentNativeView = sdk().createNativeView(nativeLayout(device.screenWidth(), device.screenHeight(), isTop));
  Log::info("Developer renderAdToScene--->");
  sdk().renderNative(getNativeID(), currentNativeView);
  return true;
}

void AdvertisementManager::hiddenNativeAd() {
  if (getNativeID().empty()) return;
  Log::info("Developer cleanView native....");
  // Without a shown advert there is no view to clear, so calling this from showBannerAd() each
  // time does no harm.
  if (!isShowNativeAD) return;
  sdk().clearNative(getNativeID(), currentNativeView);
  // Requests the successor as soon as the old advert goes; isLoadNativeAD keeps this from doubling
  // a request already under way.
  loadNative();
  isShowNativeAD = false;
}

ed::sdk::AdNetworkSettings AdvertisementManager::addsetting() {
  // Keyed by the mediation SDK's network ids, in the order they are handed over.
  ed::sdk::AdNetworkSettings settings;
  // These networks get an empty JSON object; the three added after them carry options of their
  // own.
  for (const char* key : {"2", "6", "5", "4", "3", "7", "9", "10", "11", "12"}) settings.emplace_back(key, "{}");
  settings.emplace_back("13", R"({"orientation":1,"isSoundEnable":true,"isBackButtonImmediatelyEnable":false})");
  settings.emplace_back("14", R"({"enableConfirmationDialog":false,"enableResultsDialog":false})");
  settings.emplace_back(
      "15", R"({"requirePermission":true,"orientation":1,"supportDeepLink":true,"rewardName":"金币","rewardCount":1})");
  return settings;
}

// loadRewardAD() calls this after its guards and before the new request, so it is not reached from
// there while a load is under way.
void AdvertisementManager::cleanad() {
  Log::info("Developer cleanad ....");
  sdk().cleanReward(getRewardID());
}
