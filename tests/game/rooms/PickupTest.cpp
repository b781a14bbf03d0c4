// Pickup spots: taking items, completing after the last one (and never again on re-creation),
// the room view's copies, automatic taking and the level-1 look.
#include <string>

#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

// The room holds a coin and a ring but no pin, so a spot that hands out a pin finds no copy here
// to hide; the three-item test relies on that.
const char* kScene1 = R"({ "name": "scene1", "rect": { "size": [1280, 720] },
  "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 }],
  "children": [{ "name": "getItemRoot", "children": [{ "name": "coin" }, { "name": "ring" }] }] })";

// A drawer with the spot component TYPE and its FIELDS; items at distinct places.
std::string drawer(const std::string& type, const std::string& fields) {
  // Yields two sibling objects joined by a comma, ready for a children array: a mask node holding
  // the tappable "item", and the separate picture node at the same x.
  auto item = [](const char* mask, const char* picture, int x) {
    std::string at = std::to_string(x);
    return std::string(R"({ "name": ")") + mask + R"(", "children": [{ "name": "item", "rect": { "pos": [)" + at +
           R"(, 0] }, "components": [{ "type": "Image" }] }] },
        { "name": ")" + picture + R"(", "rect": { "pos": [)" + at + R"(, 0] }, "components": [{ "type": "Image" }] })";
  };
  // FIELDS is pasted straight after "Over5", so it has to start with a comma. Over5 is also what
  // ties the spot to completed(), which reads isOver5 of scene1.
  return R"({ "name": "drawer", "rect": { "size": [1280, 720] }, "components": [{ "type": "Image" }],
    "children": [{ "name": "spot", "rect": { "size": [1280, 720] },
      "components": [{ "type": ")" + type + R"(", "CallObjName": "scene1", "itemPathInscene": "getItemRoot/",
                       "CallOverMethod": "Over5")" + fields + R"( }],
      "children": [ )" + item("mask", "itemGet", -300) + "," + item("mask1", "itemGet1", -100) + "," +
         item("mask2", "itemGet2", 100) + R"(, { "name": "move", "children": [{ "name": "1" }] } ] }] })";
}

struct Drawer {
  RoomWorld w;
  Drawer(const std::string& type, const std::string& fields) {
    // Both templates must be written before enterLevel(), because the scene manager opens scene1
    // during it.
    w.panel("scene1", kScene1);
    w.panel("drawer", drawer(type, fields));
    w.enterLevel();
    w.open("drawer");
  }
  // Reads the node's own active flag, not that of its parents. The path must exist, since the
  // result of view() is dereferenced unchecked.
  bool shown(const std::string& path) { return w.view("drawer/spot/" + path)->activeSelf(); }
  bool completed() { return w.scene("scene1")->isOver5; }
  void reopen() {
    // Passing true discards the drawer instead of keeping it, and the frame after it lets the
    // destruction finish. The drawer opened next is therefore a new one that knows only what the
    // store remembers.
    gameSceneManager::instance->lastPanel(true);
    w.frame();
    w.open("drawer");
  }
};

}  // namespace

TEST(Pickup, OneItemSpotCompletesHalfASecondAfterItsItemIsTaken) {
  Drawer d("GetItem_op", R"(, "itemCount": 1, "GetItemName1": "coin")");
  EXPECT_TRUE(d.shown("mask/item"));
  // The template has three masks, but with itemCount 1 the second item is hidden although it was
  // active in the template.
  EXPECT_FALSE(d.shown("mask1/item"));
  EXPECT_FALSE(d.shown("itemGet"));

  d.w.tap("drawer/spot/mask/item");
  EXPECT_FALSE(d.shown("mask/item"));
  EXPECT_TRUE(d.w.store().GetGetItemState("coin"));
  EXPECT_EQ(d.w.store().GetInventory(), "coin") << "stored at once, before the flight lands";
  EXPECT_FALSE(d.w.scene("scene1")->node()->find("getItemRoot/coin")->activeSelf()) << "the room view's copy goes";
  // The tap already ran one frame of 0.02 s, so this checks at 0.42 s, just short of the half
  // second; the next step checks at 0.72 s.
  d.w.run(0.4);
  EXPECT_FALSE(d.completed());
  d.w.run(0.3);
  EXPECT_TRUE(d.completed());
  d.w.run(1);
  EXPECT_EQ(uiManager::instance->itemListName, (std::vector<std::string>{"coin"})) << "the flight has landed";
}

TEST(Pickup, ASpotEmptiedJustBeforeTheDrawerClosesCompletesWhenItOpensAgain) {
  Drawer d("GetItem_op", R"(, "itemCount": 1, "GetItemName1": "coin")");
  d.w.tap("drawer/spot/mask/item");
  d.w.run(0.2);  // the last item taken, the spot not complete yet
  d.w.expectCompletionFinishedOnReopening("drawer", 5);
}

TEST(Pickup, TwoItemSpotCompletesAfterTheSecondAndNeverAgain) {
  // "destoryItemName" names the item the completed spot removes from the inventory, and
  // "endPositing" is where move/1 comes to rest after sliding out.
  Drawer d("GetItem_op", R"(, "itemCount": 2, "GetItemName1": "coin", "GetItemName2": "ring",
                            "destoryItemName": "coin", "move": true, "endPositing": [0, -120])");
  d.w.run(0.6);
  EXPECT_EQ(d.w.view("drawer/spot/move/1")->rect.position, (ed::Vec2{0, -120})) << "slid out";
  d.w.tap("drawer/spot/mask/item");
  // A full second is longer than the completion delay, so a flag still clear here shows that the
  // missing item holds the spot back, not the clock.
  d.w.run(1);
  EXPECT_FALSE(d.completed()) << "one item still lies there";
  d.w.tap("drawer/spot/mask1/item");
  // With the tap's own frame this is 0.32 s after the last item; completion falls between here and
  // 0.72 s.
  d.w.run(0.3);
  EXPECT_FALSE(d.completed()) << "waits for the slide back";
  d.w.run(0.4);
  EXPECT_TRUE(d.completed());
  d.w.run(1);
  EXPECT_EQ(d.w.store().GetInventory(), "ring") << "the spot took coin back out";

  // Clearing the flag and putting coin back makes a second completion visible twice over: it would
  // set isOver5 again and remove coin again.
  d.w.scene("scene1")->ChangeValueToFlase(5);
  d.w.store().saveInventory("coin");
  d.reopen();
  d.w.run(1.5);
  EXPECT_FALSE(d.shown("mask/item"));
  EXPECT_FALSE(d.shown("mask1/item"));
  EXPECT_FALSE(d.completed()) << "an emptied spot built again does not complete again";
  EXPECT_EQ(d.w.store().GetInventory(), "ring,coin") << "nor take its item again";
}

TEST(Pickup, ItemOneCanBeTakenByItselfOnce) {
  Drawer d("GetItem_op", R"(, "itemCount": 1, "GetItemName1": "coin", "AotoGetItem1": true)");
  // The opening frame and this step make 0.32 s, when the item still lies there; by 0.62 s the
  // spot has taken it without a tap.
  d.w.run(0.3);
  EXPECT_TRUE(d.shown("mask/item"));
  d.w.run(0.3);
  EXPECT_FALSE(d.shown("mask/item"));
  EXPECT_EQ(d.w.store().GetInventory(), "coin");
  d.reopen();
  d.w.run(1);
  EXPECT_EQ(d.w.store().GetInventory(), "coin") << "not handed out again";
}

TEST(Pickup, ThreeItemSpotAndTheLevelOneLook) {
  {
    // The inner scope ends this drawer's world before the loop below builds worlds of its own.
    Drawer d("GetItem_op_more", R"(, "itemCount": 3, "GetItemName1": "coin", "GetItemName2": "ring", "GetItemName3": "pin")");
    d.w.tap("drawer/spot/mask/item");
    d.w.tap("drawer/spot/mask1/item");
    d.w.run(1);
    EXPECT_FALSE(d.completed());
    d.w.tap("drawer/spot/mask2/item");
    d.w.run(0.6);
    EXPECT_TRUE(d.completed());
    EXPECT_TRUE(d.w.log.contains("请添加item物体--getItemRoot/pin")) << "no copy of pin in the room";
  }
  for (int fire : {0, 1}) {
    RoomWorld w;
    // The entry is written before the drawer is built. For 0 it is not written at all, so that
    // pass covers a missing entry.
    if (fire) w.prefs().setInt("fire", 1);
    w.panel("scene1", kScene1);
    std::string tpl = drawer("GetItem_op_L1_1", R"(, "GetItemName1": "coin", "GetItemName2": "ring")");
    // both looks start hidden; the entry "fire" picks one
    tpl.replace(tpl.find(R"("name": "mask")"), 14, R"("name": "mask", "active": false)");
    // 15 is the length of the text searched for, as 14 is for the line above. The closing quote in
    // the search keeps "mask" from matching "mask1" or "mask2".
    tpl.replace(tpl.find(R"("name": "mask1")"), 15, R"("name": "mask1", "active": false)");
    w.panel("drawer", tpl);
    w.enterLevel();
    w.open("drawer");
    EXPECT_EQ(w.view("drawer/spot/mask")->activeSelf(), fire == 0);
    EXPECT_EQ(w.view("drawer/spot/mask1")->activeSelf(), fire == 1);
  }
}
