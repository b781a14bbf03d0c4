#pragma once
// A world for the content tests: a device whose language the test forces, and the resource
// root at the shipped assets (or a folder the test names).
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/CanvasTargets.h"

class ContentWorld {
 public:
  explicit ContentWorld(const std::string& assets = shippedAssets()) {
    ed::Resources::setRoot(assets);
    device = world.setService(std::make_shared<ed::Device>());
    device->setForcedLanguage(ed::SystemLanguage::English);
    events = world.setService(std::make_shared<ed::EventSystem>(world, std::make_unique<ed::CanvasTargets>(world)));
  }

  // Presses and releases the pointer over NODE's centre, as a player's finger would.
  void tap(ed::Node* node) {
    ed::Vec2 at = node->worldPosition();
    events->pointerDown(0, at);
    events->pointerUp(0, at);
    world.step(0);
  }

  // Advances game time in frames of 1/60 s.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) world.step(1.0f / 60);
  }

  ed::Node* place(const std::string& templatePath) { return ed::TemplateLoader::instantiate(templatePath, nullptr); }

  static std::string shippedAssets() {
    const char* dir = std::getenv("ED_ASSETS");
    return dir ? dir : "assets";
  }

  void language(ed::SystemLanguage l) { device->setForcedLanguage(l); }

  ed::World world{ed::WorldOptions{}};
  ed::Device* device = nullptr;
  ed::EventSystem* events = nullptr;
};
