#pragma once
// How the simulated ad SDK behaves: how long loads take, how often they fill, how long a
// rewarded video runs before it pays. Read from "settings/adSdkSimulation".
#include <cstdint>

namespace ed {
class Json;
}

namespace ed::sdk {

struct AdSimulationSettings {
  double initDelaySeconds = 0.5;
  double loadDelaySeconds = 1.5;
  double fillRate = 1.0;  // 0 … 1: the share of loads that get an advert
  double rewardCountdownSeconds = 5;
  bool europeanTraffic = false;
  int consentLevel = 0;
  uint64_t seed = 0;  // 0: a different fill pattern each run

  // Members that are missing or of the wrong type keep their defaults; values out of range are
  // clamped.
  static AdSimulationSettings fromJson(const Json& json);
  static AdSimulationSettings load();  // the shipped settings resource
};

}  // namespace ed::sdk
