// Placement spots: what each variant accepts, shows, stores, consumes and when it completes;
// the four sockets with take-back; the events of a wrong tap.
#include <string>

#include "game/rooms/putItemSpot.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

// The nodes under sceneOBJ3 and openGuiziRoot start inactive, so one found active later was
// switched on by a spot's report.
const char* kScene1 = R"({ "name": "scene1", "rect": { "size": [1280, 720] },
  "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 }],
  "children": [
    { "name": "sceneOBJ3", "children": [{ "name": "gear", "active": false }, { "name": "bolt", "active": false }] },
    { "name": "openGuiziRoot", "children": [{ "name": "lid", "active": false }] },
    { "name": "btn_4" }, { "name": "btn_6", "active": false } ] })";

// A close-up "plate" whose node "spot" carries TYPE with FIELDS, reporting to scene1.
std::string plate(const std::string& type, const std::string& fields, const std::string& children = "") {
  // FIELDS and CHILDREN are pasted behind existing entries and so start with a comma when not
  // empty. "prize" is a sibling of "spot", which is why a spot reaches it as "../prize".
  return R"({ "name": "plate", "rect": { "size": [1280, 720] }, "components": [{ "type": "Image" }],
    "children": [
      { "name": "prize", "active": false },
      { "name": "spot", "rect": { "size": [600, 400] },
        "components": [{ "type": ")" + type + R"(", "CallObjName": "scene1", "CallOverMethod": "Over5")" + fields + R"( }],
        "children": [ { "name": "click", "rect": { "size": [200, 200] }, "components": [{ "type": "Image" }] } )" +
         children + R"( ] } ] })";
}

// Enters the level, hands out the items and opens the plate, then counts the two events of that
// one spot. A plate that is closed and opened again has a new spot, which these counters do not
// hear.
struct Plate {
  RoomWorld w;
  int clicks = 0, refusals = 0;
  explicit Plate(const std::string& tpl, const std::vector<std::string>& items = {"gear", "bolt"}) {
    w.panel("scene1", kScene1);
    w.panel("plate", tpl);
    w.enterLevel();
    // The items can only be given after enterLevel(), which creates the scene manager.
    for (const std::string& item : items) gameSceneManager::instance->getItem(nullptr, item, false);
    w.open("plate");
    // The lookup goes by putItemSpot, which lets one fixture serve the different spot variants
    // named in TYPE.
    auto* spot = w.view("plate/spot")->getComponent<putItemSpot>();
    spot->clickEvent.add(spot, [this] { ++clicks; });
    spot->cantOPEvent.add(spot, [this] { ++refusals; });
  }
  // An empty ITEM taps the area without touching the selection. The 0.2 s afterwards lets a
  // placing without animation finish, but not one that pops in.
  void use(const std::string& item, const std::string& area = "plate/spot/click") {
    if (!item.empty()) w.select(item);
    w.tap(area);
    w.run(0.2);
  }
  bool completed() { return w.scene("scene1")->isOver5; }
  std::vector<std::string> bar() { return uiManager::instance->itemListName; }
};

}  // namespace

TEST(Placement, EachChildOfTheItemRootMustBeShownBeforeTheSpotCompletes) {
  // Both items are accepted and both have a hidden look under itemRoot; the spot counts as
  // complete only when the two looks are shown.
  Plate p(plate("putItem_op", R"(, "useItems": "gear,bolt", "callUseItemMethod": "UseItem3")",
                R"(, { "name": "itemRoot", "children": [{ "name": "gear", "active": false }, { "name": "bolt", "active": false }] })"));
  p.use("gear");
  EXPECT_TRUE(p.w.view("plate/spot/itemRoot/gear")->activeSelf());
  EXPECT_TRUE(p.w.scene("scene1")->node()->find("sceneOBJ3/gear")->activeSelf()) << "reported through UseItem3";
  EXPECT_TRUE(p.w.store().GetPutItemState("gear", 1));
  EXPECT_EQ(p.bar(), (std::vector<std::string>{"bolt"})) << "consumed";
  EXPECT_EQ(p.w.store().GetInventory(), "bolt");
  EXPECT_FALSE(p.completed());
  p.use("bolt");
  EXPECT_TRUE(p.completed());

  // Built again, the spot shows what was placed and stays complete without completing again.
  p.w.scene("scene1")->ChangeValueToFlase(5);
  // The flag was cleared first, so if the rebuilt spot ran its completion again isOver5 would come
  // back. The 0.3 s below gives it time to do so.
  gameSceneManager::instance->lastPanel(true);
  p.w.frame();
  p.w.open("plate");
  p.w.run(0.3);
  EXPECT_TRUE(p.w.view("plate/spot/itemRoot/gear")->activeSelf());
  EXPECT_TRUE(p.w.view("plate/spot/itemRoot/bolt")->activeSelf());
  EXPECT_FALSE(p.completed());
}

TEST(Placement, APlacingCutOffWhileItPopsInCompletesWhenTheSpotIsBuiltAgain) {
  // With "animPut" the completion waits for the pop-in, which leaves a gap in which the plate can
  // be closed with the item already placed.
  Plate p(plate("putItem_op", R"(, "useItems": "gear", "animPut": true)",
                R"(, { "name": "itemRoot", "children": [{ "name": "gear", "active": false, "components": [{ "type": "Image" }] }] })"));
  p.use("gear");  // 0.2 s into the pop-in: not complete yet
  EXPECT_FALSE(p.completed());
  p.w.expectCompletionFinishedOnReopening("plate", 5);
}

TEST(Placement, AWrongTapRaisesClickAndAnUnmetPreconditionKeepsTheItem) {
  // The spot demands isOver2 of scene1, which starts clear. "gear" is contained in "gears" and so
  // accepted, while "bolt" is not.
  Plate p(plate("putItem_op", R"(, "useItems": "gears", "isCheck": true, "checkTrans1": "scene1", "checkbool1": "isOver2")",
                R"(, { "name": "itemRoot", "children": [{ "name": "gear", "active": false }] })"));
  p.use("");
  EXPECT_EQ(p.clicks, 1) << "nothing selected";
  p.use("bolt");
  EXPECT_EQ(p.clicks, 2) << "not an accepted item";
  p.use("gear");
  EXPECT_EQ(p.refusals, 1);
  EXPECT_EQ(gameSceneManager::instance->GetSelectOBJ(), p.w.slot("gear")) << "still selected";
  EXPECT_EQ(p.bar(), (std::vector<std::string>{"gear", "bolt"}));
  EXPECT_FALSE(p.w.view("plate/spot/itemRoot/gear")->activeSelf());
  // Once the flag is set, the same item on the same spot goes through. gear is still selected, and
  // use() does not tap its slot a second time, as that would put it back.
  p.w.scene("scene1")->Over2();
  p.use("gear");
  EXPECT_TRUE(p.completed()) << "\"gear\" is only part of \"gears\": accepted all the same";
}

TEST(Placement, AnItemTheSpotCannotShowIsNotSwallowed) {
  // bolt is on the accepted list but has no node under itemRoot. The spot must then neither take
  // it from the bar nor record it as placed.
  Plate p(plate("putItem_op", R"(, "useItems": "gear,bolt")", R"(, { "name": "itemRoot", "children": [{ "name": "gear" , "active": false}] })"));
  p.use("bolt");
  EXPECT_EQ(p.bar(), (std::vector<std::string>{"gear", "bolt"}));
  EXPECT_FALSE(p.w.store().GetPutItemState("bolt", 1));
}

TEST(Placement, ThreeWaySpotRunsTheRecipeOfTheItemUsed) {
  // The number at the end of a field ties it to the item with that number. gear is useItem2, so
  // the fields ending in 2 apply; the "9" belongs to pin and must not turn up in the open list,
  // which has to be exactly "6".
  Plate p(plate("putItem_op_3", R"(, "useItem1": "pin", "useItem2": "gear", "useItem3": "bolt",
    "Overed_Open_guizi2": "6", "Overed_Dont_Open_guizi2": "4", "CloseOpenOBJ2": "../prize", "GuiziPath2": "openGuiziRoot/lid",
    "GuiziName": "lid", "Overed_Open_guizi1": "9")"));
  p.use("gear");
  // Together with use() this gives the recipe about 0.4 s from the tap to finish.
  p.w.run(0.2);
  EXPECT_TRUE(p.completed());
  EXPECT_TRUE(p.w.view("plate/prize")->activeSelf());
  EXPECT_TRUE(p.w.store().GetGuiZiState("lid", 1));
  EXPECT_EQ(p.w.store().GetAllCanOpenName(1, 1), "6");
  EXPECT_EQ(p.w.store().GetAllDontCanOpenName(1, 1), "4");
  EXPECT_TRUE(p.w.store().GetPutItemState("gear", 1));
  // bolt is a valid useItem3, but one finished recipe closes the whole spot, so it stays in the
  // bar.
  p.use("bolt");
  EXPECT_EQ(p.bar(), (std::vector<std::string>{"bolt"})) << "complete: the others are no longer taken";
}

TEST(Placement, NewSpotConsumesBeforeReportingAndKeepsWhatItMustNotConsume) {
  // The plate has no itemRoot, and this variant completes without one. The field 不销毁道具 keeps the
  // used item in the bar although it is recorded as placed.
  Plate p(plate("putItem_op_new", R"(, "useItems": "gear", "不销毁道具": true)"));
  p.use("bolt");
  EXPECT_EQ(p.clicks, 0) << "no event for a wrong tap";
  p.use("gear");
  EXPECT_TRUE(p.completed());
  EXPECT_EQ(p.bar(), (std::vector<std::string>{"gear", "bolt"})) << "the item stays in the bar";
  EXPECT_TRUE(p.w.store().GetPutItemState("gear", 1));
}

TEST(Placement, SocketsTakeItemsBackAndCompleteWithTheRightFour) {
  std::string sockets = R"(, { "name": "btn_root", "children": [)";
  std::string groups = R"(, { "name": "itemRoot", "children": [)";
  // Socket k is the tap area btn_root/k and shows its content through itemRoot/k. Every group
  // holds all four looks, since a socket accepts a wrong item too. The sockets lie 120 apart, at x
  // = -180, -60, 60 and 180.
  for (int k = 1; k <= 4; ++k) {
    std::string n = std::to_string(k), x = std::to_string(-300 + k * 120);
    sockets += std::string(k > 1 ? "," : "") + R"({ "name": ")" + n + R"(", "rect": { "pos": [)" + x +
               R"(, 0] }, "components": [{ "type": "Image" }] })";
    groups += std::string(k > 1 ? "," : "") + R"({ "name": ")" + n +
              R"(", "children": [{ "name": "a", "active": false }, { "name": "b", "active": false }, { "name": "c", "active": false }, { "name": "d", "active": false }] })";
  }
  sockets += "] }", groups += "] }";
  // "useItems" lists what any socket accepts, while "item1" to "item4" name the right item for
  // each socket.
  Plate p(plate("putItem_op_canGet", R"(, "useItems": "a,b,c,d", "item1": "a", "item2": "b", "item3": "c", "item4": "d")",
                sockets + groups),
          {"a", "b", "c", "d"});
  // b is wrong for socket 1 but is placed and stored anyway; only completion compares it with
  // "item1".
  p.use("b", "plate/spot/btn_root/1");
  EXPECT_TRUE(p.w.view("plate/spot/itemRoot/1/b")->activeSelf());
  EXPECT_EQ(p.w.prefs().getString("1plate1"), "b") << "level + parent node + socket";
  // Placing b used it up, so nothing is selected, and a bare tap on a filled socket takes the item
  // back.
  p.use("", "plate/spot/btn_root/1");
  EXPECT_FALSE(p.w.view("plate/spot/itemRoot/1/b")->activeSelf()) << "taken back";
  EXPECT_FALSE(p.w.prefs().hasKey("1plate1"));
  EXPECT_EQ(p.w.store().GetAllDontDestoryInventory(), "b") << "it comes back as a carried item";

  p.use("a", "plate/spot/btn_root/1");
  // This is the b taken back above, which shows that a returned item can be selected and placed
  // again.
  p.use("b", "plate/spot/btn_root/2");
  p.use("c", "plate/spot/btn_root/3");
  // Three sockets are right and the fourth is empty, which is not enough.
  EXPECT_FALSE(p.completed());
  p.use("d", "plate/spot/btn_root/4");
  EXPECT_TRUE(p.completed());
  p.use("", "plate/spot/btn_root/4");
  EXPECT_TRUE(p.w.view("plate/spot/itemRoot/4/d")->activeSelf()) << "a complete plate no longer gives back";

  gameSceneManager::instance->lastPanel(true);
  p.w.frame();
  p.w.open("plate");
  EXPECT_TRUE(p.w.view("plate/spot/itemRoot/3/c")->activeSelf()) << "sockets are filled from the store";
}
