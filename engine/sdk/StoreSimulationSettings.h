#pragma once
// The simulated store's catalogue and behaviour, from "settings/storeCatalogue": titles and
// prices per product id, how long initialisation takes, and whether it fails (to see the
// "Store not ready" paths) and whether restoring purchases fails.
#include <map>
#include <string>

namespace ed {
class Json;
}

namespace ed::sdk {

struct StoreSimulationSettings {
  struct Entry {
    std::string title;
    std::string price;
  };
  double initDelaySeconds = 1.0;
  bool failInitialization = false;
  bool failRestore = false;
  std::map<std::string, Entry> catalogue;

  static StoreSimulationSettings fromJson(const Json& json);
  static StoreSimulationSettings load();
};

}  // namespace ed::sdk
