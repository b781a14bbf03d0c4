/*
 * Turns the simulation's JSON settings into a struct that is usable whatever the input. Each value
 * starts from the struct's default, is replaced only by a member of the right type, and is then
 * forced into range where it has one.
 */
#include "engine/sdk/AdSimulationSettings.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/resources/Resources.h"

namespace ed::sdk {

namespace {

double number(const Json& json, const char* key, double fallback) {
  const Json* v = json.get(key);
  return v && v->isNumber() ? v->asNumber() : fallback;
}

}  // namespace

AdSimulationSettings AdSimulationSettings::fromJson(const Json& json) {
  AdSimulationSettings s;
  if (!json.isObject()) return s;
  s.initDelaySeconds = std::max(0.0, number(json, "initDelaySeconds", s.initDelaySeconds));
  s.loadDelaySeconds = std::max(0.0, number(json, "loadDelaySeconds", s.loadDelaySeconds));
  // A fillRate of 1.7 becomes 1.0 and -0.2 becomes 0.0.
  s.fillRate = std::clamp(number(json, "fillRate", s.fillRate), 0.0, 1.0);
  s.rewardCountdownSeconds = std::max(0.0, number(json, "rewardCountdownSeconds", s.rewardCountdownSeconds));
  if (const Json* v = json.get("europeanTraffic"); v && v->isBool()) s.europeanTraffic = v->asBool();
  s.consentLevel = int(number(json, "consentLevel", s.consentLevel));
  // Clamped before the cast, because converting a negative double to an unsigned type is
  // undefined; -5 gives 0, the unseeded case.
  s.seed = uint64_t(std::max(0.0, number(json, "seed", 0)));
  return s;
}

AdSimulationSettings AdSimulationSettings::load() {
  auto json = Resources::loadTemplate("settings/adSdkSimulation");  // logs when missing or malformed
  return json ? fromJson(*json) : AdSimulationSettings{};
}

}  // namespace ed::sdk
