#pragma once
// A world for the game-core and service tests: an in-memory preference store, a device the test
// controls (network, platform, date), a throw-away assets folder with the templates a test
// writes, and time advanced by hand.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "tests/support/TempAssets.h"

class CoreWorld {
 public:
  CoreWorld() {
    for (const char* file : {"settings/serverAddresses.json", "settings/storePages.json", "settings/hintReminder.json"})
      assets.write(file, shipped(file));
    device = world.setService(std::make_shared<ed::Device>());
    device->network().setProbe([this] { return online; });
    // Reachability is re-read once a second; let that second be game time.
    device->network().setClock([this] {
      using namespace std::chrono;
      return steady_clock::time_point(duration_cast<steady_clock::duration>(duration<double>(world.time().now())));
    });
    device->setFakeNow(ed::LocalDateTime{2026, 3, 7, 23, 59, 0});
    device->setUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }

  static std::string shipped(const std::string& file) {
    const char* dir = std::getenv("ED_ASSETS");
    std::ifstream in(std::string(dir ? dir : "assets") + "/" + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A template with one node named NAME (its file is PATH.json under the assets folder).
  void panel(const std::string& path, const std::string& name, const std::string& extra = "") {
    assets.write(path + ".json", "{ \"name\": \"" + name + "\"" + extra + " }");
  }

  // Frames of 1/50 s (one fixed step each) until SECONDS of game time have passed.
  void run(double seconds) {
    int frames = int(seconds * 50 + 0.5);
    for (int i = 0; i < frames; ++i) world.step(0.02f);
  }

  ed::Preferences& prefs() { return world.prefs(); }

  // The two canvases of a scene: "Canvas_scene/PanelRoot" and "Canvas_ui/Root".
  void canvases() {
    world.createNode("PanelRoot", world.createNode("Canvas_scene"));
    world.createNode("Root", world.createNode("Canvas_ui"));
  }
  ed::Node* uiRoot() { return world.find("Canvas_ui/Root"); }
  int childrenNamed(ed::Node* parent, const std::string& name) {
    int n = 0;
    for (ed::Node* c : parent->children()) n += c->name() == name && !c->destroyPending();
    return n;
  }

  ed::test::TempAssets assets;  // first: the resource root is set before the world starts
  ed::World world{ed::WorldOptions{}};
  ed::Device* device = nullptr;
  bool online = true;
  std::vector<std::string> opened;
  ed::LogCapture log;
};
