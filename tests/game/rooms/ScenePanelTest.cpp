// Scene panels: completion flags under their keys, the restore of a newly created panel,
// hotspot taps, the door, and the inventory restore of scene 1.
#include <string>

#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

// A hotspot with a tap area of its own, away from the others and from the overlay.
std::string hot(int n, bool active = true) {
  // Seven hotspots fit in a row, 110 apart and 90 wide, with rows 120 apart. Number 1 lies at
  // (-400, 200), number 8 starts the second row at (-400, 80), and number 20 lies at (150, -40).
  int x = -400 + ((n - 1) % 7) * 110, y = 200 - ((n - 1) / 7) * 120;
  return R"({ "name": "btn_)" + std::to_string(n) + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "rect": { "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [90, 90] }, "components": [{ "type": "Image" }] })";
}

// FIELDS starts with a comma when not empty, and CHILDREN must not be empty because a comma
// follows it. The root is called "room" in each template, yet tests find the opened panel under
// its file name. The black "mask" is the cover the panel fades with.
std::string room(int scene, const std::string& fields, const std::string& children) {
  return R"({ "name": "room", "rect": { "size": [1280, 720] }, "components": [{ "type": "Image" },
     { "type": "scenePanel_common", "Cur_scene": )" + std::to_string(scene) + fields + R"( }],
     "children": [ )" + children + R"(,
       { "name": "mask", "active": false, "rect": { "size": [1280, 720] },
         "components": [{ "type": "Image", "color": [0, 0, 0, 1] }] } ] })";
}

// Discards the top panel and runs a frame so that it is really gone. The next open() then builds a
// new panel, which has to restore itself from the stored entries.
void closeTop(RoomWorld& w) {
  gameSceneManager::instance->lastPanel(true);
  w.frame();
}

}  // namespace

TEST(ScenePanel, CompletionFlagsAreStoredUnderLevelSceneAndNumber) {
  // The key is "L", the level, "_OverGuiZi", then the scene and flag numbers run together: scene 3
  // with flag 18 gives 318. Scene 1 with flag 11 and scene 11 with flag 1 both give 111.
  struct Case {
    int level, scene, flag;
    const char* key;
  } cases[] = {{2, 3, 18, "L2_OverGuiZi318"}, {1, 1, 11, "L1_OverGuiZi111"}, {1, 11, 1, "L1_OverGuiZi111"}};
  for (const Case& c : cases) {
    RoomWorld w;
    // The level must be set before the templates are written, because panel() takes the folder
    // name from it.
    GameManager::cur_level = c.level;
    w.panel("scene1", room(1, "", hot(1)));
    w.panel("view", room(c.scene, "", hot(1)));
    w.enterLevel();
    w.open("view");
    // The flag is set by method name, the way a spot's "CallOverMethod" names it.
    w.view("view")->sendMessage("Over" + std::to_string(c.flag));
    EXPECT_EQ(w.prefs().getInt(c.key), 1) << c.key;
    closeTop(w);
    w.open("view");
    EXPECT_TRUE(*w.scene("view")->flagByName("isOver" + std::to_string(c.flag))) << "restored on a new panel";

    w.view("view")->sendMessage("ChangeValueToFlase", c.flag);
    // The fallback of 7 tells a stored 0 from a missing entry: clearing a flag writes 0 and does
    // not delete the key.
    EXPECT_EQ(w.prefs().getInt(c.key, 7), 0);
    closeTop(w);
    w.open("view");
    EXPECT_FALSE(*w.scene("view")->flagByName("isOver" + std::to_string(c.flag)));
  }
}

TEST(ScenePanel, OnlyAStoredOneRestoresAsCompleted) {
  // These are flags 3 and 4 of scene 1. They are written before enterLevel(), since the panel
  // reads them when it starts.
  RoomWorld w;
  w.prefs().setInt("L1_OverGuiZi13", 2);
  w.prefs().setInt("L1_OverGuiZi14", 1);
  w.panel("scene1", room(1, "", hot(1)));
  w.enterLevel();
  EXPECT_FALSE(w.scene("scene1")->isOver3);
  EXPECT_TRUE(w.scene("scene1")->isOver4);
  EXPECT_EQ(w.scene("scene1")->flagByName("isOver7"), nullptr) << "there are no flags 7, 8 and 9";
}

TEST(ScenePanel, ANewPanelShowsCabinetsItemsPlacementsAndHotspotListsAsLeft) {
  RoomWorld w;
  auto& store = w.store();
  // The store is filled before the level is entered, so scene1 finds everything already there when
  // it restores itself.
  store.ChangeGuiZiState("cab", 1, true);
  store.ChangeGetItemState("key", true);
  store.ChangePutItemState("gear", 1, true);
  store.addCanOpenName("5", 1);
  store.addDontCanOpenName("5", 1);  // in both lists: ends hidden
  store.addCanOpenName("6", 1);
  store.addDontCanOpenName("4", 1);
  store.SetAllShowOBJName(1, 1, "vase");
  // The template mostly shows the reverse of what is expected. cab, coin, gear and btn_6 start
  // hidden; chest, both keys, btn_4, btn_5 and vase start shown. The restore has to change each of
  // these for the checks to hold.
  w.panel("scene1", room(1, "", hot(4) + "," + hot(5) + "," + hot(6, false) + R"(,
    { "name": "openGuiziRoot", "children": [
        { "name": "cab", "active": false, "children": [{ "name": "key" }, { "name": "coin", "active": false }] },
        { "name": "chest" } ] },
    { "name": "getItemRoot", "children": [{ "name": "key" }, { "name": "pen" }] },
    { "name": "sceneOBJ2", "children": [{ "name": "gear", "active": false }, { "name": "bolt" }] },
    { "name": "showOBJ", "children": [{ "name": "vase" }, { "name": "lamp" }] })"));
  w.enterLevel();

  auto active = [&](const std::string& path) { return w.view("scene1/" + path)->activeSelf(); };
  EXPECT_TRUE(active("openGuiziRoot/cab"));
  EXPECT_FALSE(active("openGuiziRoot/chest")) << "a cabinet never opened is closed";
  EXPECT_FALSE(active("openGuiziRoot/cab/key")) << "taken";
  EXPECT_TRUE(active("openGuiziRoot/cab/coin")) << "not taken yet";
  EXPECT_FALSE(active("getItemRoot/key"));
  EXPECT_TRUE(active("getItemRoot/pen"));
  EXPECT_TRUE(active("sceneOBJ2/gear"));
  EXPECT_TRUE(active("sceneOBJ2/bolt")) << "an item not placed keeps the template's look";
  EXPECT_FALSE(active("btn_4"));
  EXPECT_FALSE(active("btn_5"));
  EXPECT_TRUE(active("btn_6"));
  EXPECT_FALSE(active("showOBJ/vase"));
  EXPECT_TRUE(active("showOBJ/lamp"));
  EXPECT_TRUE(w.log.contains("True----key"));
  EXPECT_TRUE(w.log.contains("False---pen"));
  EXPECT_EQ(w.log.errors(), 0) << "a panel without most hotspots and groups is valid";
}

TEST(ScenePanel, HotspotsOpenTheirTargetsGoBackAndIgnoreTheNoEventList) {
  RoomWorld w;
  w.panel("scene1", room(1, "", hot(1)));
  // "str9" is empty and "str5" is not given at all. Hotspot 9 then goes back, and hotspot 5 falls
  // back to a default name built from scene and number, here s4_guizi5.
  w.panel("wall", room(4, R"(, "str9": "", "noEventList": "3,12")", hot(3) + "," + hot(5) + "," + hot(7) + "," + hot(9) + "," + hot(12)));
  w.panel("s4_guizi5", room(5, "", hot(9)));
  w.enterLevel();
  w.open("wall");

  w.tap("wall/btn_3");
  w.tap("wall/btn_12");
  // The two panels are scene1 and wall; a third would mean that one of the taps had opened
  // something.
  EXPECT_EQ(PanelManager::GetInstance()->panelList.size(), 2u) << "hotspots 3 and 12 no longer react";
  EXPECT_TRUE(w.view("wall/btn_3")->activeInHierarchy());

  w.tap("wall/btn_7");
  EXPECT_EQ(PanelManager::GetInstance()->panelList.back().get(), w.view("wall")) << "an empty str7 has no default";

  w.tap("wall/btn_5");
  ASSERT_NE(w.view("s4_guizi5"), nullptr) << "the default target of hotspot 5 in scene 4";
  w.tap("s4_guizi5/btn_9");
  EXPECT_EQ(PanelManager::GetInstance()->panelList.back().get(), w.view("wall"));
  // The tap before went from the close-up back to wall; this one goes a step further, from wall to
  // scene1.
  w.tap("wall/btn_9");
  EXPECT_EQ(PanelManager::GetInstance()->panelList.back().get(), w.view("scene1"));
  EXPECT_NE(PanelManager::GetInstance()->GetPanel("wall"), nullptr) << "going back keeps the panel";
}

TEST(ScenePanel, OpeningTheDoorClosesTheCloseUpAndShowsTheWayOutBeforeTheEvent) {
  RoomWorld w;
  w.assets.write("Prefabs/public/PJPanel.json", R"({ "name": "PJPanel" })");
  w.levelExists(2);
  // The door, btn_20, starts shown and the way out, btn_21, hidden; Over20 swaps them. "nextLevel"
  // is where btn_21 leads.
  w.panel("scene1", room(1, R"(, "nextLevel": 2)", hot(20) + "," + hot(21, false)));
  w.panel("door", room(1, "", hot(1)));
  w.enterLevel();
  w.open("door");
  scenePanel_common* room1 = w.scene("scene1");
  bool checked = false;
  // The checks sit inside the listener because the order is under test: all of this must be done
  // by the time the event is raised. The variable checked catches an event that is not raised at
  // all.
  room1->valueChange20.add(room1, [&](bool value) {
    checked = true;
    EXPECT_TRUE(value);
    EXPECT_TRUE(w.find("Canvas_scene/PanelRoot/PJPanel")) << "the rating prompt";
    EXPECT_FALSE(room1->btn_20->activeSelf());
    EXPECT_TRUE(room1->btn_21->activeSelf());
    EXPECT_EQ(PanelManager::GetInstance()->panelList.back().get(), room1->node()) << "the close-up is gone";
  });
  // scene1 gets the message while the door close-up lies on top of it. The event arrives within
  // this call, with no frame in between.
  room1->node()->sendMessage("Over20");
  EXPECT_TRUE(checked);
  w.frame();
  EXPECT_EQ(w.view("door"), nullptr);

  w.tap("scene1/btn_21");
  EXPECT_EQ(GameManager::cur_level, 2);
  EXPECT_EQ(w.prefs().getInt("curLevel"), 2);
}

TEST(ScenePanel, SceneOneRefillsTheBarOnceAndOtherScenesLeaveItAlone) {
  RoomWorld w;
  w.store().saveInventory("a");
  // "a" belongs to level 1, while "b" is saved as a carried item with level 3 current. Both must
  // appear in level 1, the level's own items first, so carried items are not bound to the level
  // that stored them.
  GameManager::cur_level = 3;
  w.store().saveDontDestoryInventory("b");
  GameManager::cur_level = 1;
  w.panel("scene1", room(1, "", hot(1)));
  w.panel("scene2", room(2, "", hot(1)));
  w.enterLevel();
  EXPECT_EQ(uiManager::instance->itemListName, (std::vector<std::string>{"a", "b"}));
  w.open("scene2");
  EXPECT_EQ(uiManager::instance->itemCount, 2);
}

TEST(ScenePanel, ShowingAgainFadesAgainButDoesNotRereadTheStore) {
  RoomWorld w;
  w.panel("scene1", room(1, "", hot(1)));
  w.panel("scene2", room(2, "", hot(1)));
  w.enterLevel();
  w.open("scene2");
  w.run(1.1);
  EXPECT_FALSE(w.view("scene2/mask")->activeSelf()) << "the fade is over";
  // Passing false keeps the panel alive, so the next open() shows the same one again and does not
  // build another.
  gameSceneManager::instance->lastPanel(false);
  // This is flag 2 of scene 2, changed behind the back of the kept panel. A panel that read its
  // entries on each showing would pick it up.
  w.prefs().setInt("L1_OverGuiZi22", 1);
  w.open("scene2");
  EXPECT_TRUE(w.view("scene2/mask")->activeSelf()) << "fading in again";
  EXPECT_FALSE(w.scene("scene2")->isOver2);
  w.run(1.1);
  EXPECT_FALSE(w.view("scene2/mask")->activeSelf());
}
