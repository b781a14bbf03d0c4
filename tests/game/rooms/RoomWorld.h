#pragma once
// A world for the room tests: the two canvases of the game scene, the shipped in-level overlay
// under "Canvas_ui/Root", taps through the event system as a player makes them, and a
// throw-away assets folder into which each test writes the few small panels it plays with.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/core/TapService.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerTaps.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTargets.h"
#include "game/core/GameInfoDataManager.h"
#include "game/core/GameManager.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/scenePanel_common.h"
#include "game/rooms/uiManager.h"
#include "game/services/PanelManager.h"
#include "gtest/gtest.h"
#include "tests/support/TempAssets.h"

class RoomWorld {
 public:
  RoomWorld() {
    assets.write("Prefabs/uiPanel.json", shipped("Prefabs/uiPanel.json"));
    for (const auto& picture : std::filesystem::directory_iterator(shippedRoot() + "/uiPanel"))
      assets.write("uiPanel/" + picture.path().filename().string(), shipped("uiPanel/" + picture.path().filename().string()));
    assets.write("item/default.svg", shipped("item/default.svg"));
    assets.write("Prefabs/public/GetGoldPanel.json", R"({ "name": "GetGoldPanel" })");
    device = world.setService(std::make_shared<ed::Device>());
    device->setForcedLanguage(ed::SystemLanguage::English);
    events = world.setService(std::make_shared<ed::EventSystem>(world, std::make_unique<ed::CanvasTargets>(world)));
    world.setService<ed::TapService>(std::make_shared<ed::PointerTaps>(*events));
  }

  static std::string shippedRoot() {
    const char* dir = std::getenv("ED_ASSETS");
    return dir ? dir : "assets";
  }
  static std::string shipped(const std::string& file) {
    std::ifstream in(shippedRoot() + "/" + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // A panel template of the current level: "game<level>/scene/<name>.json".
  void panel(const std::string& name, const std::string& json) {
    assets.write("game" + std::to_string(GameManager::cur_level) + "/scene/" + name + ".json", json);
  }

  // Levels that a test passes on to must have a first view, or the game manager keeps out of them.
  void levelExists(int level) {
    assets.write("game" + std::to_string(level) + "/scene/scene1.json", R"({ "name": "scene1" })");
  }

  // The game scene: the two canvases, the overlay and (unless told otherwise) the scene
  // manager, which opens "scene1" of the current level. Two frames run, so scene1 has started too.
  void enterLevel(bool withSceneManager = true) {
    ed::Node* sceneCanvas = world.createNode("Canvas_scene");
    // Drawn above the root-level node of the panel stack, where the views it parks wait.
    sceneCanvas->addComponent<ed::Canvas>()->sortOrder = 1;
    world.createNode("PanelRoot", sceneCanvas);
    ed::Node* uiCanvas = world.createNode("Canvas_ui");
    uiCanvas->addComponent<ed::Canvas>()->sortOrder = 10;
    ed::Node* uiRoot = world.createNode("Root", uiCanvas);
    ed::TemplateLoader::instantiate("Prefabs/uiPanel", uiRoot);
    if (withSceneManager) world.createNode("gameSceneManager")->addComponent<gameSceneManager>();
    frame();
    frame();
  }

  ed::Node* find(const std::string& path) { return world.find(path); }
  ed::Node* view(const std::string& name) { return world.find("Canvas_scene/PanelRoot/" + name); }
  scenePanel_common* scene(const std::string& name) {
    ed::Node* n = PanelManager::GetInstance()->GetPanel(name);
    return n ? n->getComponent<scenePanel_common>() : nullptr;
  }
  ed::Node* slots() { return world.find("Canvas_ui/Root/uiPanel/itemRoot/root/Viewport/root"); }
  ed::Node* slot(const std::string& item) {
    ed::Node* content = slots();
    for (ed::Node* c : content ? content->children() : std::vector<ed::Node*>{})
      if (c->name() == item && !c->destroyPending()) return c;
    return nullptr;
  }

  // Opens the panel NAME as a hotspot would.
  ed::Node* open(const std::string& name) {
    ed::Node* n = gameSceneManager::instance->showPanel(name, true);
    frame();
    return n;
  }

  // A player's tap at PATH (under the panel root, else from the scene roots); fails the test
  // when the node cannot be tapped.
  void tap(const std::string& path) {
    ed::Node* n = view(path);
    if (!n) n = world.find(path);
    ASSERT_NE(n, nullptr) << "no node " << path;
    std::string why;
    ASSERT_TRUE(world.service<ed::TapService>()->tap(*n, why)) << why;
    frame();
  }

  // Taps the slot of ITEM in the bar, making it the selection (an item already selected is
  // left so: a second tap would put it back).
  void select(const std::string& item) {
    ed::Node* s = slot(item);
    ASSERT_NE(s, nullptr) << "no slot " << item;
    if (gameSceneManager::instance && gameSceneManager::instance->GetSelectOBJ() == s) return;
    std::string why;
    ASSERT_TRUE(world.service<ed::TapService>()->tap(*s, why)) << why;
    frame();
  }

  void frame() { world.step(0.02f); }
  // Frames of 1/50 s (one fixed step each) until SECONDS of game time have passed.
  void run(double seconds) {
    int frames = int(seconds * 50 + 0.5);
    for (int i = 0; i < frames; ++i) world.step(0.02f);
  }

  bool sceneOneOver(int flag) {
    const bool* f = scene("scene1")->flagByName("isOver" + std::to_string(flag));
    return f && *f;
  }
  // A close-up in the middle of a completion's show: it goes before the recipe has run, as it
  // would with the game, and opens again. The recipe runs on that opening (scene1's flag FLAG),
  // and only then: the flag cleared, a later opening leaves it clear.
  void expectCompletionFinishedOnReopening(const std::string& closeUp, int flag) {
    gameSceneManager::instance->lastPanel(true);
    run(1);
    EXPECT_FALSE(sceneOneOver(flag)) << "completed in a close-up that was gone";
    open(closeUp);
    run(0.3);
    EXPECT_TRUE(sceneOneOver(flag)) << "not completed on opening again";
    scene("scene1")->ChangeValueToFlase(flag);
    gameSceneManager::instance->lastPanel(true);
    frame();
    open(closeUp);
    run(1);
    EXPECT_FALSE(sceneOneOver(flag)) << "completed again on a later opening";
  }

  GameInfoDataManager& store() { return *GameInfoDataManager::GetInstance(); }
  ed::Preferences& prefs() { return world.prefs(); }

  ed::test::TempAssets assets;  // first: the resource root is set before the world starts
  ed::World world{ed::WorldOptions{}};
  ed::Device* device = nullptr;
  ed::EventSystem* events = nullptr;
  ed::LogCapture log;
};
