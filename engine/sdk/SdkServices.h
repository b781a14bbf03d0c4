#pragma once
// Where a world gets its ad-mediation SDK and its in-app purchase service, which game code only
// ever sees as AdSdk and PurchaseService. The program installs them on every world it starts,
// right after the platform attached its own services (app/Program::startWorld); a world made
// elsewhere (tests, tools) gets them on its first use. Which SDKs: the build's installer, the
// simulated pair (SimulatedSdks) unless a platform named its own with useInstaller before the
// first world, as a phone build does with the real SDKs. A service already attached stays, so a
// test's fake set with world.setService<AdSdk>(…) beforehand is the one the game uses.
#include <functional>

namespace ed {
class World;
}

namespace ed::sdk {

class AdSdk;
class PurchaseService;

class SdkServices {
 public:
  // Installs the ad SDK and the purchase service that WORLD has not got yet.
  using Installer = std::function<void(World& world)>;
  static void useInstaller(Installer installer);

  static void install(World& world);
  static AdSdk& ads(World& world);
  static PurchaseService& store(World& world);
};

}  // namespace ed::sdk
