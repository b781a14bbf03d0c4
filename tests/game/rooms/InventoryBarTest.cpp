// The in-level overlay: the bar's slots and heights, removal and refill, the stored inventory,
// selection with item events, the pickup flight, the drawer, and the level-2 and level-3 offers.
#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

// One picture and scene number 1 are enough for most bar tests; a test that needs more in the room
// passes its own template to Bar.
const char* kScene1 = R"({ "name": "scene1", "rect": { "size": [1280, 720] },
  "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 }] })";

// Opens a level with just the templates these tests touch. The constructor's order matters: the
// level number is set, BEFORE changes saved data or statics, the templates are written, and
// enterLevel comes last because it acts on what those steps left.
struct Bar {
  RoomWorld w;
  // BEFORE runs on the fresh world before the scene starts (saved data of an earlier visit).
  explicit Bar(int level = 1, const std::function<void(RoomWorld&)>& before = {}, const char* scene1 = kScene1) {
    GameManager::cur_level = level;
    if (before) before(w);
    w.panel("scene1", scene1);
    w.assets.write("Prefabs/public/EvaluatePanel.json", R"({ "name": "EvaluatePanel" })");
    w.assets.write("Prefabs/public/RemoveADPanel.json", R"({ "name": "RemoveADPanel" })");
    w.enterLevel();
  }
  uiManager& ui() { return *uiManager::instance; }
  // No picture and false mean no flight: the item has its slot when the call returns, so tests can
  // check the bar without running time.
  void take(const std::string& item) { gameSceneManager::instance->getItem(nullptr, item, false); }
  float height() { return ui().itemRoot->rect.size.y; }
  size_t slots() { return ui().itemRoot->childCount(); }
  // An empty slot reads "item", so the string shows both the order of the items and the free
  // slots.
  std::string names() {
    std::string out;
    for (ed::Node* c : ui().itemRoot->children()) out += (out.empty() ? "" : ",") + c->name();
    return out;
  }
  int opened(const std::string& panel) { return w.log.count("scene/" + panel); }
};

}  // namespace

TEST(InventoryBar, SixTemplateSlotsThenCopiesAndTheContentGrows) {
  Bar b;
  for (int i = 1; i <= 6; ++i) b.take("i" + std::to_string(i));
  EXPECT_EQ(b.slots(), 6u);
  // The height is 94 per slot plus 10: 6 * 94 + 10 = 574 here, and 7 * 94 + 10 = 668 once a
  // seventh slot is copied.
  EXPECT_FLOAT_EQ(b.height(), 574);
  b.take("i7");
  EXPECT_EQ(b.slots(), 7u);
  EXPECT_FLOAT_EQ(b.height(), 7 * 94 + 10);
  EXPECT_EQ(b.names(), "i1,i2,i3,i4,i5,i6,i7");
  EXPECT_TRUE(b.w.log.contains("没有找到资源,已经加载默认图标，请检查！！！i7"));
  EXPECT_EQ(b.w.slot("i7")->find("daoju")->getComponent<ed::Image>()->sprite, "item/default");
  EXPECT_TRUE(b.w.slot("i7")->find("daoju")->activeSelf());

  // Taken from the middle, so the remaining names also show that the order is kept.
  b.ui().deleItem("i3");
  EXPECT_EQ(b.slots(), 6u) << "beyond six slots the used one goes";
  EXPECT_FLOAT_EQ(b.height(), 574);
  EXPECT_EQ(b.names(), "i1,i2,i4,i5,i6,i7");
}

TEST(InventoryBar, UsingTheOnlyItemEmptiesEverySlotAndResetsTheContent) {
  Bar b;
  b.take("key");
  // The start is 287, so the shift makes it 327 and the position check below fails unless using
  // the item moves the content back.
  b.ui().itemRoot->rect.position.y += 40;  // scrolled
  gameSceneManager::instance->useItem("key", true);
  EXPECT_EQ(b.names(), "item,item,item,item,item,item");
  EXPECT_FLOAT_EQ(b.height(), 574);
  EXPECT_FLOAT_EQ(b.ui().itemRoot->rect.position.y, 287) << "back at its start";
  EXPECT_EQ(b.w.store().GetInventory(), "");
  for (ed::Node* slot : b.ui().itemRoot->children()) EXPECT_FALSE(slot->find("daoju")->activeSelf());
}

TEST(InventoryBar, ATwiceTakenItemIsStoredTwiceAndLosesOneSlotPerUse) {
  Bar b;
  b.take("key");
  b.take("coin");
  b.take("key");
  EXPECT_EQ(b.w.store().GetInventory(), "key,coin,key");
  // Store and bar differ here: the stored "key,coin,key" loses both keys at once, while the bar
  // gives up the first key's slot, which returns empty at the end so that six remain.
  gameSceneManager::instance->useItem("key", true);
  EXPECT_EQ(b.w.store().GetInventory(), "coin") << "every stored occurrence goes";
  EXPECT_EQ(b.names(), "coin,key,item,item,item,item") << "one slot goes";

  // This key has a slot but no stored entry: the store's complaint is logged and the slot is
  // emptied all the same.
  gameSceneManager::instance->useItem("key", true);
  EXPECT_TRUE(b.w.log.contains("存储数据里没有找到该道具！！！"));
  EXPECT_EQ(b.names(), "coin,item,item,item,item,item");
  gameSceneManager::instance->useItem("key", true);
  EXPECT_TRUE(b.w.log.contains("没有该道具--key"));

  // The lamp is saved while the level number is 2 and used while it is 1, so useItem has to reach
  // beyond the current level's list.
  GameManager::cur_level = 2;
  b.w.store().saveDontDestoryInventory("lamp");
  GameManager::cur_level = 1;
  b.ui().initAddItem("lamp");
  gameSceneManager::instance->useItem("lamp", true);
  EXPECT_EQ(b.w.store().GetAllDontDestoryInventory(), "") << "a carried item leaves its level's list";
}

TEST(InventoryBar, SelectingHighlightsOneSlotAndOpensReadingPanels) {
  Bar b(3);
  // Event_zhi lies at the asset root, the other two in the level's own scene folder, game3/scene/.
  for (const char* name : {"Event_zhi", "Event_book", "Event_bingli"})
    b.w.assets.write(std::string(name == std::string("Event_zhi") ? "" : "game3/scene/") + name + ".json",
                     std::string(R"({ "name": ")") + name + R"(", "components": [{ "type": "Image" }] })");
  for (const char* item : {"L2_2_bingli", "L2_2_book", "jiezhi", "zhiA"}) b.take(item);

  b.w.select("L2_2_bingli");
  EXPECT_EQ(gameSceneManager::instance->GetSelectOBJ(), b.w.slot("L2_2_bingli"));
  EXPECT_TRUE(b.w.slot("L2_2_bingli")->find("Image_jihuo")->activeSelf());
  EXPECT_EQ(b.opened("Event_bingli"), 1);
  ASSERT_TRUE(b.ui().showOBJ2);

  b.w.select("L2_2_book");
  EXPECT_FALSE(b.w.slot("L2_2_bingli")->find("Image_jihuo")->activeSelf());
  EXPECT_EQ(b.opened("Event_book"), 1);
  EXPECT_FALSE(b.ui().showOBJ2->activeSelf()) << "the other reading panel went back first";

  // Both "jiezhi" and "zhiA" contain "zhi", so "jiez" is what keeps the note shut. It is selected
  // first, while no note has been opened yet.
  b.w.select("jiezhi");
  EXPECT_EQ(b.w.find("Canvas_scene/PanelRoot/Event_zhi"), nullptr) << "a name with \"jiez\" opens no note";
  b.w.select("zhiA");
  EXPECT_NE(b.w.find("Canvas_scene/PanelRoot/Event_zhi"), nullptr);
  // The template holds just an Image, so nothing answers "show"; the logged line proves that the
  // call was made.
  EXPECT_TRUE(b.w.log.contains("SendMessage show has no receiver!")) << "its \"show\" is called";
}

TEST(InventoryBar, APickedUpItemFliesToTheBarAndArrivesAfterASecond) {
  Bar b;
  ed::Node* picture = b.w.world.createNode("coinPicture", b.w.find("Canvas_scene/PanelRoot/scene1"));
  picture->addComponent<ed::Image>();
  picture->rect.position = {-300, 100};
  gameSceneManager::instance->getItem(picture, "coin", true);
  EXPECT_EQ(b.w.store().GetDontDestoryInventory(1), "coin") << "stored before the flight";
  EXPECT_EQ(b.ui().itemCount, 0);
  // 0.6 s falls within the flight and 1.1 s after it, which brackets the arrival.
  b.w.run(0.6);
  EXPECT_EQ(b.ui().itemCount, 0);
  b.w.run(0.5);
  EXPECT_EQ(b.ui().itemCount, 1);
  EXPECT_NE(b.w.slot("coin"), nullptr);
  EXPECT_EQ(gameSceneManager::instance->itemList, (std::vector<std::string>{"coin"}));
  b.w.frame();
  for (ed::Node* c : uiManager::instance->node()->children()) EXPECT_NE(c->name(), "coinPicture") << "the copy is gone";
}

TEST(InventoryBar, APickedUpItemFliesToWhereTheBarIsWhenItsGrowingEnds) {
  Bar b;
  ed::Node* picture = b.w.world.createNode("coinPicture", b.w.find("Canvas_scene/PanelRoot/scene1"));
  picture->addComponent<ed::Image>();
  ed::Node* barShown = b.ui().itemRootShow.get();
  ASSERT_NE(barShown, nullptr);
  // Read, not assumed, so that the toggle below changes the bar whichever way it began.
  bool shownAtPickup = barShown->activeSelf();
  gameSceneManager::instance->getItem(picture, "coin", true);
  b.w.run(0.2);
  barShown->setActive(!shownAtPickup);  // the player toggles the bar while the item grows
  // 0.2 + 0.78 = 0.98 s is just short of landing: the copy still exists and is within 2 units of
  // its goal.
  b.w.run(0.78);
  ed::Node* copy = nullptr;
  for (ed::Node* c : uiManager::instance->node()->children())
    if (c->name() == "coinPicture") copy = c;
  ASSERT_NE(copy, nullptr);
  ed::Vec2 bag = b.ui().beibao->rect.position;
  // Shown at pickup means hidden now, so the goal is the bag; hidden at pickup means shown now, so
  // the goal is height 200. A goal fixed at pickup would give the opposite.
  ed::Vec2 expected = shownAtPickup ? bag : ed::Vec2{bag.x, 200};  // the bar as it is now, no item yet
  EXPECT_NEAR(copy->rect.position.x, expected.x, 2);
  EXPECT_NEAR(copy->rect.position.y, expected.y, 2);
}

TEST(InventoryBar, TheDrawerClosesByItselfInALevelOnly) {
  for (int level : {1, 0, GameManager::kHomeMarker}) {
    Bar b(level);
    b.w.run(9.5);
    EXPECT_TRUE(b.ui().isShowSetting);
    b.w.run(1);
    EXPECT_EQ(b.ui().isShowSetting, level != 1) << "level " << level;
    if (level != 1) continue;
    // Lets the slide finish before exact positions are compared.
    b.w.run(0.6);
    EXPECT_TRUE(b.ui().btn_setting->activeSelf());
    EXPECT_FLOAT_EQ(b.ui().root->rect.position.x, -550);
    b.w.tap("Canvas_ui/Root/uiPanel/Button_setting");
    b.w.run(0.6);
    EXPECT_FLOAT_EQ(b.ui().root->rect.position.x, -43);
    EXPECT_FLOAT_EQ(b.ui().root2->rect.position.y, 49);
  }
}

TEST(InventoryBar, LevelTwoAsksForARatingThriceAndLevelThreeOffersRemoveAdsOnce) {
  for (int entry = 1; entry <= 4; ++entry) {
    // The count starts at entry - 1: entry 3 starts at 2, asks and leaves 3; entry 4 starts at 3,
    // does not ask and leaves 3.
    Bar b(2, [&](RoomWorld& w) { w.prefs().setInt("EVALUATE_open_time", entry - 1); });
    EXPECT_EQ(b.w.find("Canvas_ui/Root/uiPanel/EvaluatePanel") != nullptr, entry <= 3) << "entry " << entry;
    EXPECT_EQ(b.w.prefs().getInt("EVALUATE_open_time"), std::min(entry, 3));
  }
  {
    Bar rated(2, [](RoomWorld& w) { GameManager::SetPJState(); });
    EXPECT_EQ(rated.w.find("Canvas_ui/Root/uiPanel/EvaluatePanel"), nullptr);
  }
  {
    Bar b(3);
    EXPECT_EQ(b.w.find("Canvas_ui/Root/uiPanel/RemoveADPanel"), nullptr) << "the store is not ready";
  }
  // From 0 the offer appears and the count becomes 1; from 1 it stays away and the count is
  // unchanged.
  for (int shownBefore : {0, 1}) {
    Bar b(3, [&](RoomWorld& w) {
      GameManager::storeInitOk = true;
      w.prefs().setInt("AD_remove_time", shownBefore);
    });
    EXPECT_EQ(b.w.find("Canvas_ui/Root/uiPanel/RemoveADPanel") != nullptr, shownBefore == 0);
    EXPECT_EQ(b.w.prefs().getInt("AD_remove_time"), 1);
  }
}

// Both prompts come up in the frame the level opens, as the room's opening conversation does; they
// wait under it until it has closed, so the first words of a level are never hidden.
TEST(InventoryBar, TheLevelPromptsWaitUntilTheOpeningConversationIsOver) {
  const char* kTalkingScene1 = R"({ "name": "scene1", "rect": { "size": [1280, 720] },
    "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 },
                   { "type": "talkLevelOpening", "talkID": 12 }] })";
  for (const char* prompt : {"EvaluatePanel", "RemoveADPanel"}) {
    int level = std::string(prompt) == "EvaluatePanel" ? 2 : 3;
    Bar b(level, [](RoomWorld& w) {
      // The level 3 offer needs the store ready; otherwise its absence during the conversation
      // would prove nothing.
      GameManager::storeInitOk = true;
      w.assets.write("Prefabs/public/talkPanel.json", R"({ "name": "talkPanel" })");
    }, kTalkingScene1);
    std::string path = std::string("Canvas_ui/Root/uiPanel/") + prompt;
    ed::Node* talk = GameManager::talkPanelOBJ.get();
    ASSERT_NE(talk, nullptr) << prompt;
    b.w.run(2);
    EXPECT_EQ(b.w.find(path), nullptr) << prompt << " over the conversation";
    // Destroying the panel's node ends the conversation here; the prompt then has two frames to
    // appear.
    b.w.world.destroy(talk);
    b.w.frame();
    b.w.frame();
    EXPECT_NE(b.w.find(path), nullptr) << prompt << " once the conversation is over";
  }
}
