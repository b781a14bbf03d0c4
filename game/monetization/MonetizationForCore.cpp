// The answer of adverts, purchases and remote documents to what the game core asks of them
// (CoreToMonetization).
#include <memory>

#include "game/core/CoreToMonetization.h"
#include "game/core/GameConnections.h"
#include "game/monetization/ADManager.h"
#include "game/monetization/AdLevelConfig.h"
#include "game/monetization/AdvertisementManagerQOB.h"
#include "game/monetization/PurchaseManager.h"

namespace {

// Passes the core's requests on to the ad flow manager, the purchases and the level configuration.
// ADManager::Instance is read afresh in each call that needs it, because it is null without a
// manager and changes when a new one is built.
class MonetizationForCore final : public CoreToMonetization {
 public:
  void showRewardedVideo() override {
    if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
      ads->ShowRewardVideo();
    else
      GameConnections::notAvailable("rewarded video");
  }
  void showInterstitial() override { Ads::AdvertisementManagerQOB::ShowInterstitialOutsideThePipeline(); }
  // The key comes from the owner, so removeBannerLock must be given the same component. Without a
  // manager both calls do nothing.
  void addBannerLock(ed::Component* owner) override {
    if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
      ads->AddBannerLock(Ads::AdvertisementManagerQOB::LockKey(owner));
  }
  void removeBannerLock(ed::Component* owner) override {
    if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
      ads->RemoveBannerLock(Ads::AdvertisementManagerQOB::LockKey(owner));
  }
  void buyProduct(const std::string& productId) override { PurchaseManager::GetInstance()->Buyproduct(productId); }
  std::string hintProductFor(int hintSet) override { return PurchaseManager::hintProductFor(hintSet); }
  void startAdLevelDownload(ed::Component* gameManager) override { AdLevelConfig::Of(gameManager)->StartDownload(); }
  void useChineseAdLevels(ed::Component* gameManager) override { AdLevelConfig::Of(gameManager)->UseChineseLevels(); }
};

// Constructing this object at program start hands the implementation over, so no other file has to
// name the class.
GameConnections::Connect<CoreToMonetization> connect(std::make_unique<MonetizationForCore>());

}  // namespace
