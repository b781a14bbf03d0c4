/*
 * Callback interface through which a game learns how its banner fares: a load that reports back
 * ends in either onAdLoad or onAdLoadFail, and the simulated SDK sends onAdImpress after each time
 * it has the banner drawn.
 */
#pragma once
// Banner placement events of the ad-mediation SDK. Called on the SDK's thread.
#include <string>

namespace ed::sdk {

class AdBannerListener {
 public:
  virtual ~AdBannerListener() = default;
  virtual void onAdLoad(const std::string& id) = 0;
  virtual void onAdLoadFail(const std::string& id, const std::string& code, const std::string& message) = 0;
  virtual void onAdImpress(const std::string& id) = 0;
  virtual void onAdClick(const std::string& id) = 0;
  virtual void onAdAutoRefresh(const std::string& id) = 0;
  virtual void onAdAutoRefreshFail(const std::string& id, const std::string& code, const std::string& message) = 0;
  virtual void onAdClose(const std::string& id) = 0;
  virtual void onAdCloseButtonTapped(const std::string& id) = 0;
};

}  // namespace ed::sdk
