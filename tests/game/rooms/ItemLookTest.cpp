// The selected item in the bar: a second tap puts it back, the magnifier follows the selection
// and opens the shipped close look ("itemShow") with the item large and its name; closing the
// look lets the next one open afresh.
#include <filesystem>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/readItemData.h"
#include "game/rooms/itemShow.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

const char* kScene1 = R"({ "name": "scene1", "rect": { "size": [1280, 720] },
  "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 }] })";

// A level 2 world with two items in the bar and none selected. The crank has a shipped picture and
// a translated name, while the bulb has no picture here, so the tests can see both the real sprite
// and the default one.
struct Look {
  RoomWorld w;
  Look() {
    GameManager::cur_level = 2;
    w.panel("scene1", kScene1);
    w.assets.write("Prefabs/public/EvaluatePanel.json", R"({ "name": "EvaluatePanel" })");
    for (const char* file : {"Prefabs/itemShow.json", "game2/scene/itemShow.json", "uiPanel/look_card.svg",
                             "ui/icon_close.svg", "item/L2_crank.svg"})
      w.assets.write(file, RoomWorld::shipped(file));
    // Three translations of one name; the tests expect the second, "Crank", on screen.
    readItemData::langhuageDire["L2_crank"] = {"摇柄", "Crank", "クランク"};
    w.enterLevel();
    for (const char* item : {"L2_crank", "L2_bulb"}) gameSceneManager::instance->getItem(nullptr, item, false);
  }
  // The name table is static and outlives this world, so the entry is taken out again to keep it
  // from reaching later tests.
  ~Look() { readItemData::langhuageDire.erase("L2_crank"); }
  ed::Node* selected() { return gameSceneManager::instance->GetSelectOBJ(); }
  ed::Node* magnifier() { return w.find("Canvas_ui/Root/uiPanel/Magnifier"); }
  ed::Node* look() { return w.view("itemShow"); }
  // Taps the slot's node through the tap service, with the reason for a refusal in the failure
  // message. A failed ASSERT leaves this helper only; the calling test goes on.
  void tapSlot(const std::string& item) {
    std::string why;
    ASSERT_TRUE(w.world.service<ed::TapService>()->tap(*w.slot(item), why)) << why;
    w.frame();
  }
};

}  // namespace

TEST(ItemLook, ASecondTapOnTheSelectedSlotPutsTheItemBack) {
  Look l;
  EXPECT_FALSE(l.magnifier()->activeSelf()) << "nothing to look at yet";
  l.tapSlot("L2_crank");
  EXPECT_EQ(l.selected(), l.w.slot("L2_crank"));
  EXPECT_TRUE(l.w.slot("L2_crank")->find("Image_jihuo")->activeSelf());
  EXPECT_TRUE(l.magnifier()->activeSelf());

  l.tapSlot("L2_crank");
  EXPECT_EQ(l.selected(), nullptr);
  EXPECT_FALSE(l.w.slot("L2_crank")->find("Image_jihuo")->activeSelf());
  EXPECT_FALSE(l.magnifier()->activeSelf());

  // Moves straight from one slot to the other, with no putting back in between.
  l.tapSlot("L2_bulb");
  l.tapSlot("L2_crank");
  EXPECT_EQ(l.selected(), l.w.slot("L2_crank")) << "a tap on another slot moves the selection";
  EXPECT_FALSE(l.w.slot("L2_bulb")->find("Image_jihuo")->activeSelf());
}

// The name under the room names the selected item only: put back or used up, it goes.
TEST(ItemLook, TheItemsNameGoesWithItsSelection) {
  Look l;
  ed::Node* names = l.w.find("Canvas_ui/Root/uiPanel/itemName/root");
  ASSERT_NE(names, nullptr);
  // Gives the label's text, or "" when there is none. More than one child reads "several", so an
  // old name left beside a new one fails the comparison.
  auto shown = [&] {
    ed::Text* text = names->childCount() == 1 ? names->child(0)->getComponent<ed::Text>() : nullptr;
    return text ? text->text : std::string(names->childCount() == 0 ? "" : "several");
  };
  l.tapSlot("L2_crank");
  EXPECT_EQ(shown(), "Crank");
  l.tapSlot("L2_crank");
  EXPECT_EQ(shown(), "") << "put back";
  // The item was put back just before, so it must be selected again for its use to be what clears
  // the name.
  l.tapSlot("L2_crank");
  gameSceneManager::instance->useItem("L2_crank", true);
  l.w.frame();
  EXPECT_EQ(shown(), "") << "used up";
}

TEST(ItemLook, TheMagnifierShowsTheSelectedItemLargeUntilATapPutsItAway) {
  Look l;
  l.tapSlot("L2_crank");
  l.w.tap("Canvas_ui/Root/uiPanel/Magnifier");
  // Runs past the pop animation, so the scale checked below has settled at 1.
  l.w.run(itemShow::kPopSeconds + 0.1);
  ed::Node* look = l.look();
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE(look->activeInHierarchy());
  EXPECT_EQ(look->find("root/item")->getComponent<ed::Image>()->sprite, "item/L2_crank");
  EXPECT_EQ(look->find("root/name")->getComponent<ed::Text>()->text, "Crank");
  EXPECT_FLOAT_EQ(look->find("root")->rect.scale.x, 1);

  // The tap lands on the look itself, and a frame later its view must be gone, not just hidden.
  l.w.tap("Canvas_scene/PanelRoot/itemShow");
  l.w.frame();
  EXPECT_EQ(l.look(), nullptr);
  ASSERT_NE(l.w.view("scene1"), nullptr) << "the room is back";
  EXPECT_TRUE(l.w.view("scene1")->activeInHierarchy());

  // A different item shows that the second look is filled anew: a reused one would still carry the
  // crank's sprite.
  l.tapSlot("L2_bulb");
  l.w.tap("Canvas_ui/Root/uiPanel/Magnifier");
  ASSERT_NE(l.look(), nullptr) << "opened afresh";
  EXPECT_EQ(l.look()->find("root/item")->getComponent<ed::Image>()->sprite, "item/default") << "its picture is not among this test's assets";
}

TEST(ItemLook, EveryShippedLevelCanShowTheCloseLook) {
  int levels = 0;
  for (int level = 1; level <= GameManager::Max_level; ++level) {
    std::string scene = RoomWorld::shippedRoot() + "/game" + std::to_string(level) + "/scene/";
    // Level numbers without a shipped first room are skipped and not counted.
    if (!std::filesystem::exists(scene + "scene1.json")) continue;
    ++levels;
    EXPECT_NE(RoomWorld::shipped("game" + std::to_string(level) + "/scene/itemShow.json").find("Prefabs/itemShow"),
              std::string::npos)
        << "level " << level << " needs scene/itemShow.json nesting Prefabs/itemShow (the magnifier opens it)";
  }
  // Guards against an empty pass: with a wrong asset root the loop would skip each level and check
  // nothing.
  EXPECT_GE(levels, 3);
}
