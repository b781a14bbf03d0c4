#pragma once
// The installer asset of the ad flow: it holds the authored AdsSettings ("settings/AdsSettings")
// and binds the ad flow manager as one eager instance built with them.
#include "engine/di/Installer.h"
#include "game/monetization/AdsSettings.h"

namespace ed {
class World;
namespace di {
class Container;
}
}  // namespace ed

namespace Ads {

class AdInstaller : public ed::di::Installer {
 public:
  AdsSettings AdSettings;

  void InstallBindings(ed::di::Container& Container) override;

  // The installer as shipped; settings that cannot be read give the defaults (pipeline off).
  static AdInstaller Load();
  // Gives WORLD its container, installed from the shipped asset and started, so the ad flow
  // manager exists and is initialised. A world that has one keeps it.
  static ed::di::Container& StartContainer(ed::World& world);
};

}  // namespace Ads
