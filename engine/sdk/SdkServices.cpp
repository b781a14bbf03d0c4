/*
 * Finds a world's ad SDK and purchase service, installing them on first request. Both accessors go
 * through serviceOf, which tries the chosen installer and then falls back to the simulated pair.
 */
#include "engine/sdk/SdkServices.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/AdSdk.h"
#include "engine/sdk/PurchaseService.h"
#include "engine/sdk/SimulatedSdks.h"

namespace ed::sdk {

namespace {

SdkServices::Installer& installer() {
  // A function-local static is built on first call, so useInstaller works even during static
  // initialisation.
  static SdkServices::Installer chosen = SimulatedSdks::install;
  return chosen;
}

// WORLD's T, installed by the build's installer when missing; one it failed to give is simulated.
template <class T>
T& serviceOf(World& world, const char* what) {
  if (!world.service<T>()) SdkServices::install(world);
  if (!world.service<T>()) {
    Log::error(std::string("sdk: the build's installer gave no ") + what + "; the simulated one stands in");
    SimulatedSdks::install(world);
  }
  return *world.service<T>();
}

}  // namespace

// An empty installer restores the simulated one, so install never calls an empty std::function,
// which would throw.
void SdkServices::useInstaller(Installer chosen) { installer() = chosen ? std::move(chosen) : SimulatedSdks::install; }

void SdkServices::install(World& world) { installer()(world); }

AdSdk& SdkServices::ads(World& world) { return serviceOf<AdSdk>(world, "ad SDK"); }

PurchaseService& SdkServices::store(World& world) { return serviceOf<PurchaseService>(world, "purchase service"); }

}  // namespace ed::sdk
