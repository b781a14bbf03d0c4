// Completions left due by a quit in a close-up finish as the room they report to is built again,
// before the player opens that close-up, and the room shows them.
#include <string>

#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

// Scene 1 of level 1 with a frame cabinet (drawn closed), a door (hotspot 20, its way on 21) and
// hotspot 2, whose close-up is "s1_guizi2" by the naming convention.
const char* kScene1 = R"({ "name": "scene1", "rect": { "size": [1280, 720] },
  "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 }],
  "children": [{ "name": "openGuiziRoot", "children": [{ "name": "frame", "active": false }] },
               { "name": "btn_20", "components": [{ "type": "Image" }] },
               { "name": "btn_21", "active": false, "components": [{ "type": "Image" }] }] })";

// The close-up: one object, hidden until its puzzle is shown, whose recipe is FIELDS.
std::string closeUp(const std::string& fields) {
  return R"({ "name": "s1_guizi2", "rect": { "size": [1280, 720] }, "components": [{ "type": "Image" }],
    "children": [{ "name": "photo", "active": false, "components": [{ "type": "baseGuizi", )" + fields + R"( }] }] })";
}

constexpr const char* kPhoto = "Canvas_scene/PanelRoot/s1_guizi2/photo";

struct Level {
  RoomWorld w;
  explicit Level(const std::string& recipe) {
    GameManager::cur_level = 1;
    w.assets.write("Prefabs/public/PJPanel.json", R"({ "name": "PJPanel" })");
    w.panel("scene1", kScene1);
    w.panel("s1_guizi2", closeUp(recipe));
    w.store().markCompletionDue(kPhoto);  // as the game left it at the quit
    w.enterLevel();
  }
  scenePanel_common* room() { return w.scene("scene1"); }
  bool onTop(const std::string& view) {
    auto& stack = PanelManager::GetInstance()->panelList;
    return !stack.empty() && stack.back().get() == w.view(view);
  }
};

}  // namespace

TEST(DueCompletions, ARoomShowsWhatItsCloseUpFinishedBeforeAQuitAsItIsEntered) {
  Level l(R"("CallObjName": "scene1", "CallOverMethod": "Over2", "GuiziName": "frame",
             "guiziPath": "openGuiziRoot/frame")");
  EXPECT_TRUE(l.w.view("scene1/openGuiziRoot/frame")->activeSelf()) << "the frame stands open";
  EXPECT_TRUE(l.room()->isOver2);
  EXPECT_TRUE(l.w.store().GetGuiZiState("frame", 1));
  EXPECT_FALSE(l.w.store().completionDue(kPhoto));
  EXPECT_TRUE(l.onTop("scene1"));
  EXPECT_EQ(l.w.view("s1_guizi2"), nullptr) << "the close-up is not left open";

  l.room()->ChangeValueToFlase(2);
  l.w.open("s1_guizi2");
  l.w.run(1);
  EXPECT_FALSE(l.room()->isOver2) << "the recipe ran once, not again on opening";
}

TEST(DueCompletions, ADueDoorOpensWithTheRoomStillOnScreen) {
  Level l(R"("CallObjName": "scene1", "CallOverMethod": "Over20")");
  EXPECT_TRUE(l.room()->isOver20);
  EXPECT_FALSE(l.w.view("scene1/btn_20")->activeSelf());
  EXPECT_TRUE(l.w.view("scene1/btn_21")->activeSelf());
  EXPECT_TRUE(l.onTop("scene1"));
  EXPECT_NE(l.w.find("Canvas_scene/PanelRoot/PJPanel"), nullptr);
}

TEST(DueCompletions, OneReportingToARoomNotBuiltYetWaitsForIt) {
  Level l(R"("CallObjName": "scene2", "CallOverMethod": "Over2")");
  EXPECT_TRUE(l.w.store().completionDue(kPhoto));
  EXPECT_TRUE(l.onTop("scene1"));
  EXPECT_EQ(l.w.view("s1_guizi2"), nullptr);
}
