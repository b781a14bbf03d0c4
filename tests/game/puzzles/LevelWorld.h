#pragma once
// The room world with what the level scripts talk to: the shipped dialogue panel and tip toast,
// a dialogue table whose talk N says "talk N", and a loading scene to leave for.
#include <string>

#include "game/content/readMessagePanel.h"
#include "game/content/showTipPanel.h"
#include "game/content/talkInfos.h"
#include "game/rooms/baseGuizi.h"
#include "game/services/audioManager.h"
#include "tests/game/content/SheetFixture.h"
#include "tests/game/rooms/RoomWorld.h"

class LevelWorld : public RoomWorld {
 public:
  LevelWorld() {
    for (const char* file : {"Prefabs/public/talkPanel.json", "Prefabs/public/tipPanel.json"}) assets.write(file, shipped(file));
    assets.write("scenes/loading.json", R"({ "name": "loading" })");
    world.createNode("audio")->addComponent<audioManager>();
    panel("scene1", R"({ "name": "scene1", "rect": { "size": [1280, 720] },
        "components": [ { "type": "scenePanel_common", "Cur_scene": 1 } ] })");
    std::vector<fixture::Row> rows{{"h"}};
    for (int n = 1; n <= 5; ++n) rows.push_back({"USA", "n", std::to_string(n), "0|talk " + std::to_string(n)});
    talkInfos::langhuageDire.clear();
    talkInfos::readInto("t", fixture::sheet(rows), talkInfos::langhuageDire);
  }

  // The conversation on screen (its number), 0 when none is.
  int talking() {
    readMessagePanel* panel = readMessagePanel::instance.get();
    if (!panel || panel->talkList.empty()) return 0;
    const std::string& first = panel->talkList.front();
    size_t at = first.find("talk ");
    return at == std::string::npos ? 0 : std::atoi(first.c_str() + at + 5);
  }
  // The player taps "pass" and the panel closes, running its callback.
  void endTalk() {
    readMessagePanel* panel = readMessagePanel::instance.get();
    ASSERT_NE(panel, nullptr) << "no conversation on screen";
    run(1);
    tapNode(panel->passBtn.get());
    run(2);
  }
  void tapNode(ed::Node* n) {
    ASSERT_NE(n, nullptr);
    std::string why;
    ASSERT_TRUE(world.service<ed::TapService>()->tap(*n, why)) << why;
    frame();
  }
  bool tipShown(int id) {
    showTipPanel* tip = showTipPanel::instance.get();
    return tip && tip->talkID == id;
  }

  ::gameSceneManager& scenes() { return *::gameSceneManager::instance; }
  // Back to the previous panel, as "return" does.
  void back() {
    scenes().lastPanel(false);
    frame();
  }
  // Counts every completion of the interactable on NODE (its recipe's last step).
  int* countReports(ed::Node* node) {
    auto* obj = node ? node->getComponent<baseGuizi>() : nullptr;
    EXPECT_NE(obj, nullptr);
    auto counter = std::make_shared<int>(0);
    if (obj) obj->OverEvent.add(obj, [counter] { ++*counter; });
    reports_.push_back(counter);
    return counter.get();
  }

  // Builds TEMPLATE (JSON text) as a panel "NAME" of the current level and opens it on top.
  ed::Node* openPanel(const std::string& name, const std::string& json) {
    panel(name, json);
    return open(name);
  }

 private:
  std::vector<std::shared_ptr<int>> reports_;
};
