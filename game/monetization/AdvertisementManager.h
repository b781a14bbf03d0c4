#pragma once
// The ad network adapter: class-wide operations and state over the ad-mediation SDK. It starts
// the SDK, loads the four placements, answers readiness, shows and hides adverts, retries
// failed loads a bounded number of times, lays out the native advert and hands the rewarded
// video's reward to the game. Ids and SDK settings come with the build ("settings/adNetwork").
//
// The SDK calls its listeners on a thread of its own. Every listener call is carried over to
// the main thread before it logs or touches this state, so the counters, the in-flight flags
// and the game's reward callback are only ever used on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/sdk/AdSdk.h"

namespace ed::sdk {
class MainThreadQueue;
}

class AdvertisementManager {
 public:
  class InitListener;
  class InterstitalCallback;
  class BannerCallback;
  class NativeCallbackListener;
  class RewardCallbackListener;

  // ---- class-wide state; every new world starts from these values again
  static inline std::string iosAppId, iosAppKey;
  static inline std::string iosInterstitialID, iosBannerID, iosRewardID, iosNativeID;
  static inline std::string androidAppId, androidAppKey;
  static inline std::string androidInterstitialID, androidBannerID, androidRewardID, androidNativeID;
  static inline int InterstitialFailLoadCount = 0;
  static inline int InterstitialFailLoadMaxCount = 3;
  static inline int RewardFailLoadCount = 0;
  static inline int RewardFailLoadMaxCount = 3;
  static inline std::function<void()> notiRewardResult;
  static inline std::function<void()> notiRewardFailedResult;
  static inline std::shared_ptr<InterstitalCallback> callback;
  static inline std::shared_ptr<BannerCallback> bannerCallback;
  static inline bool isShowBanner = false;
  static inline std::shared_ptr<NativeCallbackListener> callbackListener;
  static inline bool isShowNativeAD = false;
  static inline bool isLoadNativeAD = false;
  static inline bool isLoadRewardAD = false;
  static inline std::shared_ptr<RewardCallbackListener> callbackRewardListener;
  static inline std::shared_ptr<InitListener> initListener;  // the SDK keeps a pointer to it
  static inline int currentNativeView = 0;                   // the view hiddenNativeAd clears

  static std::string getInterstitialID();
  static std::string getBannerID();
  static std::string getRewardID();
  static std::string getNativeID();

  static void initAds();
  static void loadBannerAd();
  static void loadInterstitialAd();
  static void loadRewardAD();
  static void loadNative();
  static void reloadInterstitialAd();
  static void reloadRewardAD();

  static bool hasInterstitialAdReady();
  static bool hasRewardADReady();
  static bool hasNativeAdReady();
  static bool showInterstitialAd();
  static bool showRewardAd(std::function<void()> notiReward);
  static void notifiRewardResult();
  static void showBannerAd(bool isTop);
  static void hideBannerAd();
  static bool showNative(bool isTop);
  static void hiddenNativeAd();
  static ed::sdk::AdNetworkSettings addsetting();
  static void cleanad();

  // The layout of the native advert on a W × H screen, in pixels.
  static ed::sdk::AdNativeLayout nativeLayout(int W, int H, bool isTop);

  // The SDK of the current world: the one a test or a phone build attached, else the
  // simulated one, made on first use.
  static ed::sdk::AdSdk& sdk();

  // The ids, the SDK channel and its custom test entry, from the build settings.
  static void loadBuildSettings();
  static inline std::string sdkChannel;
  static inline std::map<std::string, std::string> sdkCustomMap;

 private:
  static std::shared_ptr<ed::sdk::MainThreadQueue> mainThread();

};
