#pragma once
// The ad-mediation SDK as the game sees it: start-up, and load / isReady / show for banner,
// interstitial, rewarded-video and native placements, each named by its placement id.
// Every call is made on the main thread; the listeners are called on the SDK's own thread.
// The simulated SDK stands behind this in every build; a phone build puts the real one here.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/AdBannerListener.h"
#include "engine/sdk/AdInitListener.h"
#include "engine/sdk/AdInterstitialListener.h"
#include "engine/sdk/AdNativeLayout.h"
#include "engine/sdk/AdNativeListener.h"
#include "engine/sdk/AdRewardListener.h"

namespace ed::sdk {

using AdExtras = std::map<std::string, std::string>;
// Per-network settings of a rewarded placement: network id → JSON object text, in the order given.
using AdNetworkSettings = std::vector<std::pair<std::string, std::string>>;

enum class BannerPosition { Top, Bottom };

class AdSdk {
 public:
  // The extras key of a banner's size, its value "WIDTHxHEIGHT" in pixels.
  static constexpr const char* kBannerSizeKey = "banner_size";

  virtual ~AdSdk() = default;

  virtual void loadPlugins() = 0;
  virtual void setChannel(const std::string& channel) = 0;
  virtual void setCustomMap(const std::map<std::string, std::string>& custom) = 0;
  virtual void setDebugLog(bool on) = 0;
  virtual void initialize(const std::string& appId, const std::string& appKey, AdInitListener* listener) = 0;
  virtual bool isEuropeanTraffic() const = 0;
  virtual int consentLevel() const = 0;
  virtual void showConsentDialog() = 0;

  virtual void setBannerListener(AdBannerListener* listener) = 0;
  virtual void loadBanner(const std::string& id, const AdExtras& extras) = 0;
  virtual void showBanner(const std::string& id, BannerPosition position) = 0;
  virtual void showBannerAgain(const std::string& id) = 0;  // where it was first shown
  virtual void hideBanner(const std::string& id) = 0;

  virtual void setInterstitialListener(AdInterstitialListener* listener) = 0;
  virtual void loadInterstitial(const std::string& id, const AdExtras& extras) = 0;
  virtual bool isInterstitialReady(const std::string& id) const = 0;
  virtual void showInterstitial(const std::string& id) = 0;

  virtual void setRewardListener(AdRewardListener* listener) = 0;
  virtual void setRewardNetworkSettings(const std::string& id, const AdNetworkSettings& settings) = 0;
  virtual void setRewardCustomData(const std::string& id, const std::map<std::string, std::string>& data) = 0;
  virtual void loadReward(const std::string& id, const AdExtras& extras) = 0;
  virtual bool isRewardReady(const std::string& id) const = 0;
  virtual void showReward(const std::string& id, const AdExtras& extras) = 0;
  virtual void cleanReward(const std::string& id) = 0;

  virtual void setNativeListener(AdNativeListener* listener) = 0;
  virtual void setNativeLocalExtras(const std::string& id, const AdExtras& extras) = 0;
  virtual void loadNative(const std::string& id, const AdExtras& extras) = 0;
  virtual bool isNativeReady(const std::string& id) const = 0;
  // A native view is a layout the SDK can draw into; views are numbered from 1.
  virtual int createNativeView(const AdNativeLayout& layout) = 0;
  virtual void renderNative(const std::string& id, int view) = 0;
  virtual void clearNative(const std::string& id, int view) = 0;
};

}  // namespace ed::sdk
