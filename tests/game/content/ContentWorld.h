#pragma once
// A world for the content tests: a device whose language the test forces, and the resource
// root at the shipped assets (or a folder the test names).
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"

class ContentWorld {
 public:
  explicit ContentWorld(const std::string& assets = shippedAssets()) {
    ed::Resources::setRoot(assets);
    device = world.setService(std::make_shared<ed::Device>());
    device->setForcedLanguage(ed::SystemLanguage::English);
  }

  static std::string shippedAssets() {
    const char* dir = std::getenv("ED_ASSETS");
    return dir ? dir : "assets";
  }

  void language(ed::SystemLanguage l) { device->setForcedLanguage(l); }

  ed::World world{ed::WorldOptions{}};
  ed::Device* device = nullptr;
};
