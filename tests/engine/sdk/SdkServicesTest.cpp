/*
 * Checks where a world's ad SDK and store come from: a service attached beforehand is kept, an
 * installer set for the build supplies others on first use, and a simulated one fills a gap.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/sdk/SdkServices.h"
#include "engine/sdk/SimulatedAdSdk.h"
#include "engine/sdk/SimulatedStore.h"

using namespace ed;
using namespace ed::sdk;

namespace {

// Puts the simulated installer back whatever a test chose.
struct InstallerGuard {
  // The installer is shared by the whole process, so without this reset it would reach later
  // tests, even after a failed assertion.
  ~InstallerGuard() { SdkServices::useInstaller(nullptr); }
};

std::shared_ptr<SimulatedStore> memoryStore() {
  return std::make_shared<SimulatedStore>(StoreSimulationSettings{}, "");
}

}  // namespace

TEST(SdkServices, AServiceAttachedBeforeStaysAndTheMissingOneIsSimulated) {
  World world(WorldOptions{});
  auto mine = std::make_shared<SimulatedAdSdk>(AdSimulationSettings{});
  world.setService<AdSdk>(mine);
  SdkServices::install(world);
  EXPECT_EQ(&SdkServices::ads(world), mine.get());
  EXPECT_NE(dynamic_cast<SimulatedStore*>(&SdkServices::store(world)), nullptr);
}

TEST(SdkServices, TheBuildsInstallerServesEveryWorldOnFirstUse) {
  InstallerGuard guard;
  auto store = memoryStore();
  int installs = 0;
  SdkServices::useInstaller([&](World& w) {
    ++installs;
    // Leaves an existing store alone, so running the installer again would not replace it.
    if (!w.service<PurchaseService>()) SimulatedStore::attach(w, store);
  });
  World world(WorldOptions{});
  EXPECT_EQ(&SdkServices::store(world), store.get());
  EXPECT_EQ(&SdkServices::store(world), store.get());
  EXPECT_EQ(installs, 1) << "installed once, then found";

  // This installer gives no ad SDK: said in the log, and the simulated one stands in.
  LogCapture log;
  EXPECT_NE(dynamic_cast<SimulatedAdSdk*>(&SdkServices::ads(world)), nullptr);
  EXPECT_EQ(log.errors(), 1);
  // Filling in the missing ad SDK has not replaced the store.
  EXPECT_EQ(&SdkServices::store(world), store.get());
}
