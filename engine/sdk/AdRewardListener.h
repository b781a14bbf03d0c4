#pragma once
// Rewarded-video placement events of the ad-mediation SDK. Called on the SDK's thread.
// onReward comes when the video has earned its reward, which may be before the player closes it.
#include <string>

namespace ed::sdk {

class AdRewardListener {
 public:
  virtual ~AdRewardListener() = default;
  virtual void onRewardedVideoAdLoaded(const std::string& id) = 0;
  virtual void onRewardedVideoAdLoadFail(const std::string& id, const std::string& code,
                                         const std::string& message) = 0;
  virtual void onRewardedVideoAdPlayStart(const std::string& id) = 0;
  virtual void onRewardedVideoAdPlayEnd(const std::string& id) = 0;
  virtual void onRewardedVideoAdPlayFail(const std::string& id, const std::string& code,
                                         const std::string& message) = 0;
  virtual void onRewardedVideoAdPlayClosed(const std::string& id, bool isReward) = 0;
  virtual void onRewardedVideoAdPlayClicked(const std::string& id) = 0;
  virtual void onReward(const std::string& id) = 0;
};

}  // namespace ed::sdk
