#include "engine/sdk/SimulatedSdks.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/sdk/SimulatedAdSdk.h"
#include "engine/sdk/SimulatedStore.h"
#include "engine/sdk/TestAdvertOverlay.h"
#include "engine/sdk/TestStoreDialog.h"

namespace ed::sdk {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr auto kDelivery = SimulatedAdSdk::Delivery::MainThread;
#else
constexpr auto kDelivery = SimulatedAdSdk::Delivery::SdkThread;
#endif

void installAds(World& world) {
  AdSimulationSettings settings = AdSimulationSettings::load();
  // "--ad-fill RATE" for this run: walkthroughs pass 0 so that adverts, which load on the wall
  // clock, never cover a room on a slow machine and every run plays the same.
  if (std::string fill = world.options().flag("ad-fill"); !fill.empty())
    settings.fillRate = std::clamp(std::atof(fill.c_str()), 0.0, 1.0);
  SimulatedAdSdk::attach(world,
                         std::make_shared<SimulatedAdSdk>(settings, std::make_unique<TestAdvertOverlay>(world), kDelivery));
}

void installStore(World& world) {
  const std::string& dir = world.options().dataDir;
  std::string owned = dir.empty() ? "" : (std::filesystem::path(dir) / SimulatedStore::kOwnedFileName).string();
  SimulatedStore::attach(world, std::make_shared<SimulatedStore>(StoreSimulationSettings::load(), owned,
                                                                 std::make_unique<TestStoreDialog>(world)));
}

}  // namespace

void SimulatedSdks::install(World& world) {
  if (!world.service<AdSdk>()) installAds(world);
  if (!world.service<PurchaseService>()) installStore(world);
}

}  // namespace ed::sdk
