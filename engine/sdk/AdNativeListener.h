#pragma once
// Native placement events of the ad-mediation SDK. Called on the SDK's thread.
#include <string>

namespace ed::sdk {

class AdNativeListener {
 public:
  virtual ~AdNativeListener() = default;
  virtual void onAdLoaded(const std::string& id) = 0;
  virtual void onAdLoadFail(const std::string& id, const std::string& code, const std::string& message) = 0;
  virtual void onAdImpressed(const std::string& id) = 0;
  virtual void onAdClicked(const std::string& id) = 0;
  virtual void onAdVideoStart(const std::string& id) = 0;
  virtual void onAdVideoEnd(const std::string& id) = 0;
  virtual void onAdVideoProgress(const std::string& id) = 0;
  virtual void onAdCloseButtonClicked(const std::string& id) = 0;
};

}  // namespace ed::sdk
