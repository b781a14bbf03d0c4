// The interactable base: the completion recipe in its order and its stop at a missing target,
// preconditions across panels, the close-up controllers and the plain cabinet.
#include <string>

#include "engine/ui/Image.h"
#include "game/rooms/baseGuizi.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

// Both cabinets and btn_6 start hidden while btn_5 and btn_7 start shown, so every change a recipe
// makes to them can be seen.
const char* kScene1 = R"({ "name": "scene1", "rect": { "size": [1280, 720] },
  "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 }],
  "children": [
    { "name": "openGuiziRoot", "children": [{ "name": "cabA", "active": false }, { "name": "cabB", "active": false }] },
    { "name": "btn_5", "rect": { "pos": [-400, 200] }, "components": [{ "type": "Image" }] },
    { "name": "btn_6", "active": false, "rect": { "pos": [-290, 200] }, "components": [{ "type": "Image" }] },
    { "name": "btn_7", "rect": { "pos": [-180, 200] }, "components": [{ "type": "Image" }] } ] })";

// A close-up whose cabinet "obj" reports to CALLOBJ with a recipe that touches every step.
std::string closeUp(const std::string& callObj, const std::string& controller = "guiziContl",
                    const std::string& objFields = "") {
  // Only the cabinet "obj" reports to callObj; the controller keeps "scene1", so a wrong target
  // breaks the recipe alone. The text in objFields is put straight after the last field and must
  // begin with a comma. Taps go to the child "click", as the recipe hides "obj" itself.
  return R"({ "name": "closeup", "rect": { "size": [1280, 720] },
    "components": [{ "type": "Image" }, { "type": ")" + controller + R"(", "CallObjName": "scene1" }],
    "children": [
      { "name": "show1", "active": false, "components": [{ "type": "baseGuizi", "GuiziName": "cabA", "saveOpenInfoKey": "k1" }] },
      { "name": "hide1", "components": [{ "type": "baseGuizi", "saveOpenInfoKey": "k2", "DefaultValue": true }] },
      { "name": "obj", "rect": { "pos": [0, 0], "size": [200, 200] },
        "components": [{ "type": "open_guizi", "CallObjName": ")" + callObj + R"(",
          "完成后要打开的OBJ": "../show1", "完成后要关闭的OBJ": "../hide1", "完成后是否隐藏自己": true,
          "saveOpenInfoKey": "k3", "DefaultValue": true, "CallOverMethod": "Over3",
          "CallOverChange_flase_value_index": 4, "GuiziName": "cabB", "guiziPath": "openGuiziRoot/cabB",
          "overGetItemName": "gift", "overDesotryItemName": "old", "需要隐藏的遮挡物": "7",
          "Overed_Open_guizi": "6", "Overed_Dont_Open_guizi": "5")" + objFields + R"( }],
        "children": [{ "name": "click", "rect": { "size": [200, 200] }, "components": [{ "type": "Image" }] }] },
      { "name": "return", "rect": { "pos": [-540, -300] }, "components": [{ "type": "Image" }] } ] })";
}

// Splits the path at its first slash: "closeup/obj/click" looks for "obj/click" in the panel
// "closeup". A missing panel or node gives false just like a hidden one, so a false result does
// not prove that the node exists. Parents are not considered, only the node's own state.
bool active(RoomWorld& w, const std::string& path) {
  ed::Node* n = PanelManager::GetInstance()->GetPanel(path.substr(0, path.find('/')));
  n = n ? n->find(path.substr(path.find('/') + 1)) : nullptr;
  return n && n->activeSelf();
}

}  // namespace

TEST(Interactable, CompletionRunsTheRecipeInOrder) {
  RoomWorld w;
  w.panel("scene1", kScene1);
  w.panel("closeup", closeUp("scene1"));
  w.enterLevel();
  w.store().saveInventory("old");
  uiManager::instance->initAddItem("old");
  w.open("closeup");
  scenePanel_common* room = w.scene("scene1");
  // The flag has to be set beforehand, or clearing it would change nothing that the test could
  // see.
  room->isOver4 = true;

  std::vector<std::string> steps;
  // The order is tested from inside: each handler looks at what is already done and what is still
  // to come while the recipe is running. Checks made after it has ended could not tell the steps
  // apart.
  room->valueChange3.add(room, [&](bool) {
    steps.push_back("Over3");
    EXPECT_TRUE(active(w, "closeup/show1")) << "objects come first";
    EXPECT_FALSE(active(w, "closeup/hide1"));
    EXPECT_FALSE(active(w, "closeup/obj"));
    EXPECT_TRUE(room->isOver4) << "the flag is cleared after the handler";
  });
  room->valueChange4.add(room, [&](bool value) {
    steps.push_back("clear4");
    EXPECT_FALSE(value);
    EXPECT_FALSE(room->node()->find("openGuiziRoot/cabB")->activeSelf()) << "the cabinet look comes after";
  });
  auto* obj = w.view("closeup/obj")->getComponent<baseGuizi>();
  obj->OverEvent.add(obj, [&] {
    steps.push_back("OverEvent");
    EXPECT_TRUE(room->btn_6->activeSelf());
    EXPECT_FALSE(room->btn_5->activeSelf());
  });

  w.tap("closeup/obj/click");
  w.run(0.05);
  EXPECT_TRUE(steps.empty()) << "completion waits 0.1 s";
  w.run(0.1);
  EXPECT_EQ(steps, (std::vector<std::string>{"Over3", "clear4", "OverEvent"}));

  EXPECT_EQ(w.prefs().getInt("L1_OverGuiZi13"), 1);
  // The keys end in 13 for flag 3 of scene 1 and 14 for flag 4. With 9 as the default, the 0 must
  // have been written, not merely be missing.
  EXPECT_EQ(w.prefs().getInt("L1_OverGuiZi14", 9), 0);
  EXPECT_TRUE(room->node()->find("openGuiziRoot/cabB")->activeSelf());
  EXPECT_TRUE(w.store().GetGuiZiState("cabB", 1));
  EXPECT_TRUE(w.store().GetGuiZiState("cabA", 1)) << "the opened object's own cabinet name";
  // Each default passed here is the opposite of the expected answer, so a state that was never
  // stored would fail the check.
  EXPECT_TRUE(w.store().GetOPState("k1", false));
  EXPECT_FALSE(w.store().GetOPState("k2", true));
  EXPECT_FALSE(w.store().GetOPState("k3", true));
  EXPECT_EQ(w.store().GetInventory(), "gift");
  EXPECT_EQ(uiManager::instance->itemListName, (std::vector<std::string>{"gift"}));
  EXPECT_EQ(w.store().GetAllCanOpenName(1, 1), "6");
  // The 7 comes from the cover to be hidden and the 5 from the hotspots to be closed; the covers
  // are recorded first.
  EXPECT_EQ(w.store().GetAllDontCanOpenName(1, 1), "7,5");
  EXPECT_FALSE(room->btn_7->activeSelf());

  // A panel of the same scene built later shows both cabinets open and the hotspots changed.
  w.panel("again", kScene1);
  // This panel has another name but the same Cur_scene, so what it shows comes from the state
  // stored for the scene, not from the first panel.
  w.open("again");
  EXPECT_TRUE(w.view("again/openGuiziRoot/cabA")->activeSelf());
  EXPECT_TRUE(w.view("again/openGuiziRoot/cabB")->activeSelf());
  EXPECT_TRUE(w.view("again/btn_6")->activeSelf());
  EXPECT_FALSE(w.view("again/btn_5")->activeSelf());
}

// Recipes name several hotspots at once ("5,7"); each is kept, so a panel built later shows the
// same hotspots.
TEST(Interactable, AListOfHotspotsIsKeptForGood) {
  RoomWorld w;
  w.panel("scene1", kScene1);
  w.panel("closeup", R"({ "name": "closeup", "components": [{ "type": "guiziContl", "CallObjName": "scene1" }],
    "children": [{ "name": "obj", "rect": { "size": [200, 200] },
      "components": [{ "type": "open_guizi", "CallObjName": "scene1", "Overed_Open_guizi": "6,4", "Overed_Dont_Open_guizi": "5,7" }],
      "children": [{ "name": "click", "rect": { "size": [200, 200] }, "components": [{ "type": "Image" }] }] }] })");
  w.enterLevel();
  w.open("closeup");
  w.tap("closeup/obj/click");
  w.run(0.2);
  // The room has no btn_4, yet its number is kept along with the 6.
  EXPECT_EQ(w.store().GetAllCanOpenName(1, 1), "6,4");
  EXPECT_EQ(w.store().GetAllDontCanOpenName(1, 1), "5,7");
  w.panel("again", kScene1);
  w.open("again");
  EXPECT_TRUE(w.view("again/btn_6")->activeSelf());
  EXPECT_FALSE(w.view("again/btn_5")->activeSelf());
  EXPECT_FALSE(w.view("again/btn_7")->activeSelf());
}

// The recipe's own objects are switched before the target is looked up, so they change even here.
// What depends on the target does not happen: no flag, no item, no hotspot.
TEST(Interactable, AMissingTargetStopsTheRecipeAfterTheObjects) {
  RoomWorld w;
  w.panel("scene1", kScene1);
  w.panel("closeup", closeUp("nowhere"));
  w.enterLevel();
  w.open("closeup");
  w.tap("closeup/obj/click");
  w.run(0.2);
  EXPECT_TRUE(active(w, "closeup/show1"));
  EXPECT_FALSE(active(w, "closeup/hide1"));
  EXPECT_FALSE(active(w, "closeup/obj"));
  EXPECT_TRUE(w.log.contains("CallOb 为空---nowhere"));
  EXPECT_FALSE(w.scene("scene1")->isOver3);
  EXPECT_EQ(w.store().GetInventory(), "");
  EXPECT_EQ(w.store().GetAllCanOpenName(1, 1), "");
}

TEST(Interactable, PreconditionsReadFlagsOfOtherPanelsOnceTheyExist) {
  RoomWorld w;
  w.panel("scene1", kScene1);
  w.panel("scene2", R"({ "name": "scene2", "components": [{ "type": "scenePanel_common", "Cur_scene": 2 }] })");
  w.panel("closeup", closeUp("scene1"));
  w.enterLevel();
  w.open("closeup");
  auto* obj = w.view("closeup/obj")->getComponent<baseGuizi>();
  obj->isCheck = true;
  // Both preconditions must hold. The first names a flag of a room already built, the second one
  // of a panel that is not open yet, which counts as unmet and is logged.
  obj->checkTrans1 = "scene1", obj->checkbool1 = "isOver3";
  obj->checkTrans2 = "scene2", obj->checkbool2 = "eventOver1";
  EXPECT_FALSE(obj->GetCanOp());
  EXPECT_TRUE(w.log.contains("没有发现对象----scene2"));
  EXPECT_TRUE(w.log.contains("未赋值！或还没有打开相应scene"));

  w.scene("scene1")->Over3();
  // Opening the panel makes its flag readable but leaves it false, so the answer is still no until
  // OverEvent1 sets it.
  w.open("scene2");
  EXPECT_FALSE(obj->GetCanOp());
  w.scene("scene2")->OverEvent1();
  EXPECT_TRUE(obj->GetCanOp());

  obj->checkbool2 = "isOver7";
  EXPECT_FALSE(obj->GetCanOp()) << "there is no flag 7";
  obj->checkTrans1 = obj->checkTrans2 = "";
  EXPECT_TRUE(obj->GetCanOp()) << "checking with no precondition set";
}

// The option to hide the tapped child is switched on so that the test can also show that a refused
// tap leaves the child in place, besides not completing the recipe.
TEST(Interactable, APlainCabinetWithUnmetPreconditionsIgnoresTaps) {
  RoomWorld w;
  w.panel("scene1", kScene1);
  w.panel("closeup", closeUp("scene1", "guiziContl",
                             R"(, "isCheck": true, "checkTrans1": "scene1", "checkbool1": "isOver2", "heidByClickBtn": true)"));
  w.enterLevel();
  w.open("closeup");
  w.tap("closeup/obj/click");
  w.run(0.3);
  EXPECT_TRUE(active(w, "closeup/obj/click"));
  EXPECT_FALSE(w.scene("scene1")->isOver3);
}

TEST(Interactable, AutomaticCloseFollowsCompletionAndSparesTheViewBelow) {
  RoomWorld w;
  w.panel("scene1", kScene1);
  w.panel("closeup", closeUp("scene1", "guiziContl", R"(, "over_Aoto_close": true)"));
  w.enterLevel();
  w.open("closeup");
  w.tap("closeup/obj/click");
  w.run(0.36);
  EXPECT_EQ(PanelManager::GetInstance()->panelList.back().get(), w.view("closeup"));
  w.run(0.12);
  EXPECT_EQ(PanelManager::GetInstance()->panelList.size(), 1u) << "closed 0.4 s after the tap";

  // The player goes back before the timer: the timer must not close the room as well.
  w.prefs().deleteAll();
  w.open("closeup");
  auto* obj = w.view("closeup/obj")->getComponent<baseGuizi>();
  obj->over_Aoto_time = 1;
  obj->onOpen();
  // Long enough for the 0.1 s completion, short of the 1 s closing time, so the player's return
  // falls while the timer is still waiting. The 1.2 s run afterwards carries it past its end.
  w.run(0.2);
  w.tap("closeup/return");
  w.run(1.2);
  EXPECT_EQ(PanelManager::GetInstance()->panelList.size(), 1u);
  EXPECT_TRUE(w.view("scene1")->activeInHierarchy());
}

TEST(Interactable, TheAnimatedCloseUpShowsReturnOnlyOnceItStandsAndClosesOnce) {
  RoomWorld w;
  w.panel("scene1", kScene1);
  w.panel("closeup", R"({ "name": "closeup", "rect": { "size": [1280, 720] },
    "components": [{ "type": "Image" }, { "type": "Event_guiziContl", "CallObjName": "scene1", "openOverMethod": "OverEvent2" }],
    "children": [
      { "name": "root", "rect": { "size": [800, 500] }, "children": [
        { "name": "lid", "components": [{ "type": "baseGuizi", "saveOpenInfoKey": "lid", "DefaultValue": true }] },
        { "name": "gem", "components": [{ "type": "baseGuizi", "saveOpenInfoKey": "gem" }] } ] },
      { "name": "return", "rect": { "pos": [-540, -300] }, "components": [{ "type": "Image" }] } ] })");
  // Both stored states differ from what the objects would show by default, so the checks below
  // pass only if the close-up restores them as it opens.
  w.store().ChangeOPState("lid", false);
  w.store().ChangeOPState("gem", true);
  w.enterLevel();
  w.open("closeup");
  EXPECT_TRUE(w.scene("scene1")->eventOver2) << "the opening is reported";
  EXPECT_FALSE(w.view("closeup/root/lid")->activeSelf());
  EXPECT_TRUE(w.view("closeup/root/gem")->activeSelf());
  EXPECT_NEAR(w.view("closeup")->getComponent<ed::Image>()->color.a, 0.7f, 1e-6);
  // Return is still hidden after 0.5 s and shown after 0.65 s, so the opening movement ends
  // between the two.
  w.run(0.5);
  EXPECT_FALSE(w.view("closeup/return")->activeSelf());
  w.run(0.15);
  EXPECT_TRUE(w.view("closeup/return")->activeSelf());

  w.tap("closeup/return");
  EXPECT_FALSE(w.view("closeup/return")->activeSelf()) << "a second tap finds nothing to tap";
  w.run(0.25);
  EXPECT_EQ(PanelManager::GetInstance()->panelList.size(), 1u);
  EXPECT_TRUE(w.view("scene1")->activeInHierarchy());
}
