/*
 * Builds the store's settings from JSON, replacing a default only where a value is present and of
 * the right type, so a partial document still works.
 */
#include "engine/sdk/StoreSimulationSettings.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/resources/Resources.h"

namespace ed::sdk {

StoreSimulationSettings StoreSimulationSettings::fromJson(const Json& json) {
  StoreSimulationSettings s;
  if (!json.isObject()) return s;
  // A negative delay becomes 0, which finishes initialisation at the next update.
  if (const Json* v = json.get("initDelaySeconds"); v && v->isNumber()) s.initDelaySeconds = std::max(0.0, v->asNumber());
  if (const Json* v = json.get("failInitialization"); v && v->isBool()) s.failInitialization = v->asBool();
  if (const Json* v = json.get("failRestore"); v && v->isBool()) s.failRestore = v->asBool();
  if (const Json* products = json.get("products"); products && products->isObject()) {
    for (auto& [id, entry] : products->members()) {
      const Json* title = entry.get("title");
      const Json* price = entry.get("price");
      // Being listed is what makes a product purchasable; without a title it shows its id.
      s.catalogue[id] = Entry{title && title->isString() ? title->asString() : id,
                              price && price->isString() ? price->asString() : ""};
    }
  }
  return s;
}

StoreSimulationSettings StoreSimulationSettings::load() {
  auto json = Resources::loadTemplate("settings/storeCatalogue");
  return json ? fromJson(*json) : StoreSimulationSettings{};
}

}  // namespace ed::sdk
