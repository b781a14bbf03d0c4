#pragma once
// A world with the fake ad SDK attached and the adapter's ids set, for the ad tests.
#include <memory>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/monetization/AdvertisementManager.h"
#include "tests/game/monetization/FakeAdSdk.h"

namespace ed::test {

struct AdWorld {
  World world{WorldOptions{}};
  std::shared_ptr<FakeAdSdk> sdk = std::make_shared<FakeAdSdk>();
  LogCapture log;

  AdWorld() {
    world.setService<ed::sdk::AdSdk>(sdk);
    AdvertisementManager::androidAppId = "0123456789abcd";
    AdvertisementManager::androidAppKey = "0123456789abcdef0123456789abcdef";
    AdvertisementManager::androidBannerID = "b1";
    AdvertisementManager::androidInterstitialID = "i1";
    AdvertisementManager::androidRewardID = "r1";
    AdvertisementManager::androidNativeID = "n1";
    AdvertisementManager::sdkChannel = "test-channel";
    AdvertisementManager::sdkCustomMap = {{"test", "1"}};
  }

  void frame(float dt = 1.0f / 60) { world.step(dt); }
  // Lets simulated seconds pass in frames of a tenth of a second.
  void seconds(double s) {
    for (double t = 0; t < s - 1e-9; t += 0.1) world.step(0.1f);
  }
};

}  // namespace ed::test
