/*
 * Callback interface for one interstitial's course: a load reports success or failure, then a show
 * reports either onInterstitialAdShow or onInterstitialAdFailedToShow, with click and close
 * following from the advert on screen.
 */
#pragma once
// Interstitial placement events of the ad-mediation SDK. Called on the SDK's thread.
#include <string>

namespace ed::sdk {

class AdInterstitialListener {
 public:
  virtual ~AdInterstitialListener() = default;
  virtual void onInterstitialAdLoad(const std::string& id) = 0;
  virtual void onInterstitialAdLoadFail(const std::string& id, const std::string& code, const std::string& message) = 0;
  virtual void onInterstitialAdShow(const std::string& id) = 0;
  // The simulated SDK sends this when nothing is ready; showing uses up the loaded advert, so a
  // second show needs another load first.
  virtual void onInterstitialAdFailedToShow(const std::string& id) = 0;
  virtual void onInterstitialAdClose(const std::string& id) = 0;
  virtual void onInterstitialAdClick(const std::string& id) = 0;
  virtual void onInterstitialAdStartPlayingVideo(const std::string& id) = 0;
  virtual void onInterstitialAdEndPlayingVideo(const std::string& id) = 0;
  virtual void onInterstitialAdFailedToPlayVideo(const std::string& id, const std::string& code,
                                                 const std::string& message) = 0;
};

}  // namespace ed::sdk
