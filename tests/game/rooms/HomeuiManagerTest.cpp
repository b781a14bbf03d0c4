// The earlier overlay variant: a fresh slot per item, scrolling from five items on, its own
// reading panels.
#include <string>

#include "engine/ui/ScrollRect.h"
#include "game/rooms/HomeuiManager.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

TEST(HomeuiManager, EachItemGetsAFreshSlotAndTheBarScrollsFromFiveOn) {
  RoomWorld w;
  w.panel("scene1", R"({ "name": "scene1", "rect": { "size": [1280, 720] }, "components": [{ "type": "Image" }] })");
  w.panel("Event_lazhu", R"({ "name": "Event_lazhu" })");
  w.assets.write("Event_zhi.json", R"({ "name": "Event_zhi" })");
  // The content node starts at y 287, half the viewport's height of 574, with its pivot at the top
  // edge, so slots hang down from the top of the bar. The "item" node stays inactive and lies
  // outside the bar, so it is not among the slots counted below.
  w.assets.write("homeUi.json", R"({ "name": "homeUi", "rect": { "size": [1280, 720] }, "components": [{ "type": "HomeuiManager" }],
    "children": [
      { "name": "itemRoot", "rect": { "pos": [524, 0], "size": [120, 590] }, "children": [
        { "name": "root", "rect": { "size": [110, 574] }, "components": [{ "type": "ScrollRect", "content": "Viewport/root", "viewport": "Viewport", "horizontal": false }],
          "children": [{ "name": "Viewport", "rect": { "size": [110, 574] }, "children": [
            { "name": "root", "rect": { "pos": [0, 287], "size": [110, 10], "pivot": [0.5, 1] } } ] }] } ] },
      { "name": "item", "active": false, "rect": { "size": [90, 90] }, "components": [{ "type": "Image" }, { "type": "Button" }],
        "children": [{ "name": "daoju", "active": false, "components": [{ "type": "Image", "raycastTarget": false }] },
                     { "name": "Image_jihuo", "active": false, "components": [{ "type": "Image", "raycastTarget": false }] }] } ] })");
  w.enterLevel();
  ed::Node* overlay = ed::TemplateLoader::instantiate("homeUi", w.find("Canvas_ui/Root"));
  w.frame();
  auto* ui = overlay->getComponent<HomeuiManager>();
  auto* scroll = overlay->find("itemRoot/root")->getComponent<ed::ScrollRect>();

  for (const char* item : {"L1_lazhu", "zhi_note", "c", "d"}) ui->addItem(item);
  EXPECT_EQ(ui->itemRoot->childCount(), 4u);
  // Four slots need 4 * 94 + 10 = 386 units. Five would need 480, still less than the viewport's
  // 574, so scrolling goes by the number of items and not by overflow.
  EXPECT_FLOAT_EQ(ui->itemRoot->rect.size.y, 4 * 94 + 10);
  EXPECT_FALSE(scroll->enabled());
  ui->addItem("e");
  EXPECT_TRUE(scroll->enabled());
  EXPECT_EQ(gameSceneManager::instance->itemList.size(), 5u) << "the variant keeps the scene's list itself";

  // Stands for a bar the player has scrolled; without the shift, the check for the start position
  // would pass with no reset at all.
  ui->itemRoot->rect.position.y += 60;
  ui->deleItem("c");
  EXPECT_EQ(ui->itemRoot->childCount(), 4u);
  EXPECT_FALSE(scroll->enabled());
  EXPECT_FLOAT_EQ(ui->itemRoot->rect.position.y, 287) << "back at its start";

  // The reading view follows from part of the item's name: "L1_lazhu" leads to Event_lazhu,
  // "zhi_note" to Event_zhi.
  ui->selectItem(ui->itemRoot->find("L1_lazhu"));
  EXPECT_EQ(w.log.count("scene/Event_lazhu"), 1);
  ui->selectItem(ui->itemRoot->find("zhi_note"));
  EXPECT_NE(w.find("Canvas_scene/PanelRoot/Event_zhi"), nullptr);
}
