#pragma once
// A world for the puzzle and level-script tests: the core world with both canvases, the event
// system and taps as a player makes them, the sound service, and puzzles built from small
// fixture templates under "Canvas_scene/PanelRoot". Completion reports are counted through each
// interactable's OverEvent.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Json.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerTaps.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/CanvasTargets.h"
#include "game/rooms/baseGuizi.h"
#include "game/services/audioManager.h"
#include "tests/game/core/CoreWorld.h"

class PuzzleWorld : public CoreWorld {
 public:
  PuzzleWorld() {
    events = world.setService(std::make_shared<ed::EventSystem>(world, std::make_unique<ed::CanvasTargets>(world)));
    taps = world.setService<ed::TapService>(std::make_shared<ed::PointerTaps>(*events));
    canvases();
    world.createNode("audio")->addComponent<audioManager>();
  }

  // Builds TEMPLATE (JSON text) under the scene panel root and lets it start.
  ed::Node* place(const std::string& text) {
    std::string error;
    ed::Json doc = ed::Json::parse(text, &error);
    EXPECT_TRUE(error.empty()) << error;
    ed::Node* root = ed::TemplateLoader::instantiate(doc, "fixture", world.find("Canvas_scene/PanelRoot"));
    EXPECT_NE(root, nullptr);
    world.step(0.02f);
    return root;
  }

  // Counts every completion of the interactable on NODE (its recipe's last step).
  int* countReports(ed::Node* node) {
    auto* obj = node->getComponent<baseGuizi>();
    EXPECT_NE(obj, nullptr);
    auto counter = std::make_shared<int>(0);
    reports.push_back(counter);
    obj->OverEvent.add(obj, [counter] { ++*counter; });
    return counter.get();
  }

  // A tap at the node's centre through the event system; fails the test when it is not tappable.
  void tap(ed::Node* node) {
    ASSERT_NE(node, nullptr);
    std::string why;
    EXPECT_TRUE(taps->tap(*node, why)) << why;
  }
  void tap(ed::Node* root, const std::string& path) {
    ed::Node* n = root->find(path);
    ASSERT_NE(n, nullptr) << path;
    tap(n);
  }

  ed::EventSystem* events = nullptr;
  ed::TapService* taps = nullptr;
  std::vector<std::shared_ptr<int>> reports;
};
