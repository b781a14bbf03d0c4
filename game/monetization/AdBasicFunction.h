#pragma once
// What an ad back end can offer the flow manager, as seven callbacks. Handed out with
// InitAdsMessage; no back end fills one in this game.
#include <functional>

namespace Ads {

struct AdBasicFunction {
  std::function<bool()> _BannerReadyFunc;
  std::function<void()> _ShowBannerAction;
  std::function<void()> _HideBannerAction;
  std::function<bool()> _InterstitialReadyFunc;
  std::function<void()> _ShowInterstitialAction;
  std::function<bool()> _RewardVideoReadyFunc;
  std::function<void()> _ShowRewardVideoAction;
};

}  // namespace Ads
