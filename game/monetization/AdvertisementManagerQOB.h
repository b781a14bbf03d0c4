#pragma once
// The ad flow manager: the one place that decides whether a banner, an interstitial or a
// rewarded video may be shown. It keeps the banner up or down by a set of banner locks, gates
// interstitials through a control pipeline of reactive steps, runs rewarded videos with a
// callback and honours the remove-ads purchase. Built once, eagerly, by the container from
// AdInstaller, and reached through ADManager::Instance. Main thread only.
#include <functional>
#include <string>

#include "engine/di/Initializable.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/FrameTicker.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/Subscription.h"
#include "game/monetization/AdsSettings.h"

namespace ed {
class Object;
}

namespace Ads {

class AdvertisementManagerQOB : public ed::di::Initializable {
 public:
  explicit AdvertisementManagerQOB(AdsSettings st);
  ~AdvertisementManagerQOB() override;
  AdvertisementManagerQOB(const AdvertisementManagerQOB&) = delete;
  AdvertisementManagerQOB& operator=(const AdvertisementManagerQOB&) = delete;

  void Initialize() override;

  bool AdRemoved() const;
  bool BannerReady() const { return _initDone; }
  bool InterstitialReady() const;
  bool RewardVideoReady() const;

  void ShowBanner();
  void HideBanner();
  void AddBannerLock(int Key);
  void RemoveBannerLock(int Key);
  void ShowInterstitial();
  // The interstitials asked for outside the pipeline (a long idle spell in a level, closing the
  // hint pages or the lucky wheel): straight to the adapter, but never once ads have been removed,
  // which a player who paid for it would rightly call a fault. Without an ad flow manager in the
  // run the adapter is asked as it is.
  static void ShowInterstitialOutsideThePipeline();
  void ShowRewardVideo(std::function<void()> RewardCallback = {});
  void ADNotReady();

  static void ShowLog(const std::string& s);
  // The banner-lock key of an engine object: its instance id.
  static int LockKey(const ed::Object* holder);

  AdsSettings _st;
  bool _initDone = false;
  bool _bannerShowing = false;
  ed::rx::Subscription rewardCallbackReveiver;
  ed::rx::Subscription bannerReadyReveiver;
  int interstitialCounter = 0;
  ed::rx::ReactiveCollection<int> BannerLock;
  bool UseChineseVersion = false;

 private:
  void InitSdk();
  void buildInterstitialPipeline();
  void followBannerLocksAndRemoval();

  ed::rx::FrameTicker& ticker_;
  ed::rx::CompositeDisposable subscriptions_;  // the pipeline and the banner watches
};

}  // namespace Ads
