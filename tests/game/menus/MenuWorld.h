#pragma once
// A world for the menu tests: the shipped templates and tables, the two canvases of a scene
// ("Canvas_scene" with "PanelRoot", "Canvas_ui/Root"), a device whose language, platform, date
// and browser the test controls, taps through the event system as a finger would make them, and
// time advanced by hand.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTargets.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"

class MenuWorld {
 public:
  explicit MenuWorld(uint64_t seed = 7) : world(options(seed)) {
    device = world.setService(std::make_shared<ed::Device>());
    device->setForcedLanguage(ed::SystemLanguage::English);
    device->setPlatform(ed::RuntimePlatform::EightDoorsDesktop);
    device->setFakeNow(ed::LocalDateTime{2026, 3, 7, 12, 0, 0});
    device->setUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    events = world.setService(std::make_shared<ed::EventSystem>(world, std::make_unique<ed::CanvasTargets>(world)));
    if (otherInfo::langhuageDire.empty()) otherInfo::newRead();
    ed::Node* sceneCanvas = world.createNode("Canvas_scene");
    sceneCanvas->addComponent<ed::Canvas>();
    world.createNode("PanelRoot", sceneCanvas);
    ed::Node* uiCanvas = world.createNode("Canvas_ui");
    uiCanvas->addComponent<ed::Canvas>()->sortOrder = 10;
    world.createNode("Root", uiCanvas);
  }

  static ed::WorldOptions options(uint64_t seed) {
    ed::Resources::setRoot(shippedAssets());
    ed::WorldOptions o;
    o.seed = seed;
    return o;
  }
  static std::string shippedAssets() {
    const char* dir = std::getenv("ED_ASSETS");
    return dir ? dir : "assets";
  }

  ed::Node* sceneCanvas() { return world.find("Canvas_scene"); }
  ed::Node* uiRoot() { return world.find("Canvas_ui/Root"); }

  // The shipped template at PATH, placed under PARENT (the scene canvas when none), started.
  ed::Node* open(const std::string& path, ed::Node* parent = nullptr) {
    ed::Node* n = ed::TemplateLoader::instantiate(path, parent ? parent : sceneCanvas());
    world.step(0.02f);
    return n;
  }

  // Presses and releases the pointer over NODE's centre; false (with the reason) when NODE is
  // not what a finger would hit there.
  ::testing::AssertionResult tap(ed::Node* node) {
    if (!node) return ::testing::AssertionFailure() << "no node";
    if (!node->activeInHierarchy()) return ::testing::AssertionFailure() << node->path() << " is hidden";
    ed::Vec2 at = ed::RectGeometry::canvasCentre(*node);
    ed::Node* hit = events->raycast(at);
    if (!hit || !hit->isChildOf(node))
      return ::testing::AssertionFailure() << node->path() << " is covered by " << (hit ? hit->path() : "nothing");
    events->pointerDown(0, at);
    events->pointerUp(0, at);
    world.step(0.02f);
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult tap(ed::Node* from, const std::string& path) {
    ed::Node* n = from ? from->find(path) : nullptr;
    if (!n) return ::testing::AssertionFailure() << "no node " << path;
    return tap(n);
  }

  // Frames of 1/50 s until SECONDS of game time have passed.
  void run(double seconds) {
    int frames = int(seconds * 50 + 0.5);
    for (int i = 0; i < frames; ++i) world.step(0.02f);
  }

  std::string label(ed::Node* from, const std::string& path) {
    ed::Node* n = from ? from->find(path) : nullptr;
    auto* t = n ? n->getComponent<ed::Text>() : nullptr;
    return t ? t->text : "<no label " + path + ">";
  }
  bool active(ed::Node* from, const std::string& path) {
    ed::Node* n = from ? from->find(path) : nullptr;
    return n && n->activeInHierarchy();
  }
  int childrenNamed(ed::Node* parent, const std::string& name) {
    int n = 0;
    for (ed::Node* c : parent->children()) n += c->name() == name && !c->destroyPending();
    return n;
  }

  ed::Preferences& prefs() { return world.prefs(); }
  void language(ed::SystemLanguage l) { device->setForcedLanguage(l); }

  ed::LogCapture log;
  ed::World world;
  ed::Device* device = nullptr;
  ed::EventSystem* events = nullptr;
  std::vector<std::string> opened;
};
