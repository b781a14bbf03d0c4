#pragma once
// Put on a panel that the banner must never cover: while the component is enabled it holds a
// banner lock keyed by its own instance id.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace Ads {
class AdvertisementManagerQOB;
}

class BannerLockerScript : public ed::Component {
  ED_COMPONENT(BannerLockerScript)

 public:
  static void describe(ed::ClassBuilder<BannerLockerScript>& c);
  void onEnable() override;
  void onDisable() override;

  // Taken from ADManager::Instance when first needed; nobody assigns it in content.
  Ads::AdvertisementManagerQOB* _adm = nullptr;

 private:
  Ads::AdvertisementManagerQOB* manager();
};
