#pragma once
// Draws what the simulated ad SDK shows: the banner strip, the full-screen test advert and the
// native layout. Called on the main thread only; its callbacks come back on the main thread.
#include <functional>
#include <string>

#include "engine/sdk/AdNativeLayout.h"
#include "engine/sdk/AdSdk.h"

namespace ed::sdk {

class AdPresenter {
 public:
  struct FullScreenAd {
    std::string kind;         // "Interstitial" or "Rewarded video", printed on the advert
    std::string placementId;
    double rewardAfterSeconds = -1;  // below 0: the advert carries no reward
    std::function<void()> onRewardEarned;
    std::function<void()> onClicked;
    std::function<void(bool rewarded)> onClosed;
  };

  virtual ~AdPresenter() = default;
  virtual void showFullScreen(FullScreenAd ad) = 0;
  virtual void showBanner(const std::string& placementId, BannerPosition position, int widthPx, int heightPx) = 0;
  virtual void hideBanner() = 0;
  virtual void showNative(const std::string& placementId, const AdNativeLayout& layout) = 0;
  virtual void clearNative() = 0;
};

}  // namespace ed::sdk
