/*
 * Runs one view of a level: it finds the view's nodes by name, links numbered hotspots to the
 * panels they open and puts back what was stored. Tables of member pointers turn a number into the
 * matching field, so loops and handlers share one path. Creation follows the fixed order in
 * start(), where the later steps use the nodes, names and bindings made by the earlier ones. After
 * that, taps arrive in Click(), while the completion handlers go through over(), which stores a
 * flag, sets it in the live panel and raises its event.
 */
#include "game/rooms/scenePanel_common.h"

#include <any>

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameInfoDataManager.h"
#include "game/core/GameManager.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/DueCompletions.h"
#include "game/rooms/NameList.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/uiManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"
#include "game/services/timerManager.h"

using ed::Log;
using ed::Node;
using NodeRef = ed::Ref<Node>;
using P = scenePanel_common;

namespace {

// Hotspot, target and flag N by number; index 0 and the numbers without a flag are empty.
constexpr NodeRef P::*kHotspots[22] = {
    nullptr,    &P::btn_1,  &P::btn_2,  &P::btn_3,  &P::btn_4,  &P::btn_5,  &P::btn_6,  &P::btn_7,
    &P::btn_8,  &P::btn_9,  &P::btn_10, &P::btn_11, &P::btn_12, &P::btn_13, &P::btn_14, &P::btn_15,
    &P::btn_16, &P::btn_17, &P::btn_18, &P::btn_19, &P::btn_20, &P::btn_21};
constexpr std::string P::*kTargets[22] = {
    nullptr,   &P::str1,  &P::str2,  &P::str3,  &P::str4,  &P::str5,  &P::str6,  &P::str7,
    &P::str8,  &P::str9,  &P::str10, &P::str11, &P::str12, &P::str13, &P::str14, &P::str15,
    &P::str16, &P::str17, &P::str18, &P::str19, &P::str20, &P::str21};
constexpr bool P::*kFlags[22] = {
    nullptr,      &P::isOver1,  &P::isOver2,  &P::isOver3,  &P::isOver4,  &P::isOver5,
    &P::isOver6,  nullptr,      nullptr,      nullptr,      &P::isOver10, &P::isOver11,
    &P::isOver12, &P::isOver13, &P::isOver14, &P::isOver15, &P::isOver16, &P::isOver17,
    &P::isOver18, &P::isOver19, &P::isOver20, &P::isOver21};
// The gaps must stay at the same numbers as in kFlags: completionEvent() checks only kFlags before
// it follows the pointer found here.
constexpr P::EventHandler P::*kEvents[22] = {
    nullptr,           &P::valueChange1,  &P::valueChange2,  &P::valueChange3,  &P::valueChange4,
    &P::valueChange5,  &P::valueChange6,  nullptr,           nullptr,           nullptr,
    &P::valueChange10, &P::valueChange11, &P::valueChange12, &P::valueChange13, &P::valueChange14,
    &P::valueChange15, &P::valueChange16, &P::valueChange17, &P::valueChange18, &P::valueChange19,
    &P::valueChange20, &P::valueChange21};
constexpr bool P::*kEventFlags[6] = {nullptr, &P::eventOver1, &P::eventOver2, &P::eventOver3,
                                     &P::eventOver4, &P::eventOver5};
constexpr NodeRef P::*kGroups[9] = {nullptr,       &P::sceneOBJ1, &P::sceneOBJ2,
                                    &P::sceneOBJ3, &P::sceneOBJ4, &P::sceneOBJ5,
                                    &P::sceneOBJ6, &P::sceneOBJ7, &P::sceneOBJ8};

constexpr int kHotspotCount = 21;
constexpr int kGroupCount = 8;
constexpr float kFadeSeconds = 1;
constexpr float kMaskFlashSeconds = 0.3f;

// The range is tested first, so kFlags is not read outside its 22 entries; its null entries then
// turn down 7, 8 and 9.
bool validFlag(int n) { return n >= 1 && n <= kHotspotCount && kFlags[n]; }

// Level 3, scene 2 and flag 18 give "L3_OverGuiZi218". Stored progress is found by this exact
// text, so another format would make finished spots look unfinished.
std::string overKey(int scene, int n) {
  return "L" + std::to_string(GameManager::cur_level) + "_OverGuiZi" + std::to_string(scene) + std::to_string(n);
}

const char* trueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

void scenePanel_common::describe(ed::ClassBuilder<scenePanel_common>& c) {
  c.field("Cur_scene", &P::Cur_scene);
  // Static, so the c_str() pointers given to the builder stay valid after this method returns.
  static const std::string names[22] = {"",      "str1",  "str2",  "str3",  "str4",  "str5",
                                        "str6",  "str7",  "str8",  "str9",  "str10", "str11",
                                        "str12", "str13", "str14", "str15", "str16", "str17",
                                        "str18", "str19", "str20", "str21"};
  for (int n = 1; n <= kHotspotCount; ++n) {
    c.field(names[n].c_str(), kTargets[n]);
    if (n != 21) c.panel();  // hotspot 21 passes the level
  }
  c.field("noEventList", &P::noEventList).hotspotsIn().field("nextLevel", &P::nextLevel);
  c.flags({"isOver1",  "isOver2",  "isOver3",  "isOver4",  "isOver5",  "isOver6",    "isOver10",
           "isOver11", "isOver12", "isOver13", "isOver14", "isOver15", "isOver16",   "isOver17",
           "isOver18", "isOver19", "isOver20", "isOver21", "eventOver1", "eventOver2", "eventOver3",
           "eventOver4", "eventOver5"});
  // Callers use these strings, so a method can be renamed in C++ but its string must stay as it
  // is.
  c.handler("Over1", &P::Over1).handler("Over2", &P::Over2).handler("Over3", &P::Over3)
      .handler("Over4", &P::Over4).handler("Over5", &P::Over5).handler("Over6", &P::Over6)
      .handler("Over10", &P::Over10).handler("Over11", &P::Over11).handler("Over12", &P::Over12)
      .handler("Over13", &P::Over13).handler("Over14", &P::Over14).handler("Over15", &P::Over15)
      .handler("Over16", &P::Over16).handler("Over17", &P::Over17).handler("Over18", &P::Over18)
      .handler("Over19", &P::Over19).handler("Over20", &P::Over20).handler("Over21", &P::Over21)
      .handler("OverEvent1", &P::OverEvent1).handler("OverEvent2", &P::OverEvent2)
      .handler("OverEvent3", &P::OverEvent3).handler("OverEvent4", &P::OverEvent4)
      .handler("OverEvent5", &P::OverEvent5)
      .handler("ChangeValueToFlase", &P::ChangeValueToFlase)
      .handler("UseItem1", &P::UseItem1).handler("UseItem2", &P::UseItem2)
      .handler("UseItem3", &P::UseItem3).handler("UseItem4", &P::UseItem4)
      .handler("UseItem5", &P::UseItem5).handler("UseItem6", &P::UseItem6)
      .handler("UseItem7", &P::UseItem7).handler("UseItem8", &P::UseItem8)
      .handler("openDoor", &P::openDoor).handler("openMask", &P::openMask);
}
ED_REGISTER(scenePanel_common, "");

// ---- by number

NodeRef& scenePanel_common::hotspot(int n) { return this->*kHotspots[n]; }
// Like hotspot(), this checks no range: n must be 1 to 21, because entry 0 is a null member
// pointer.
std::string& scenePanel_common::targetName(int n) { return this->*kTargets[n]; }
// Null for 7, 8, 9 and numbers out of range, so a caller with an unchecked number must test the
// result.
bool* scenePanel_common::completionFlag(int n) { return validFlag(n) ? &(this->*kFlags[n]) : nullptr; }
P::EventHandler* scenePanel_common::completionEvent(int n) {
  return validFlag(n) ? &(this->*kEvents[n]) : nullptr;
}
NodeRef& scenePanel_common::placementGroup(int n) { return this->*kGroups[n]; }

// Tries the built names one after the other, so "isOver7" ends in null. The result points into
// this panel: it shows later changes of the flag, but must not be used once the panel is gone.
const bool* scenePanel_common::flagByName(const std::string& name) const {
  // completionFlag() is not const, hence the cast; the flag is handed out as const again.
  auto* self = const_cast<scenePanel_common*>(this);
  for (int n = 1; n <= kHotspotCount; ++n)
    if (validFlag(n) && name == "isOver" + std::to_string(n)) return self->completionFlag(n);
  for (int n = 1; n <= 5; ++n)
    if (name == "eventOver" + std::to_string(n)) return &(this->*kEventFlags[n]);
  return nullptr;
}

// ---- creation

void scenePanel_common::onEnable() { fadeIn(); }

// Bindings must exist before unbindNoEventList() can take some away, and finishFor() comes last so
// that it meets a panel whose saved state is already back.
void scenePanel_common::start() {
  findNodes();
  defaultTargetNames();
  bindHotspots();
  restoreSavedState();
  // Stored items are added to the bar from scene 1 alone; if each view did this, each would add
  // them again.
  if (Cur_scene == 1) restoreInventory();
  unbindNoEventList();
  DueCompletions::finishFor(*this);
}

void scenePanel_common::findNodes() {
  for (int n = 1; n <= kHotspotCount; ++n) hotspot(n) = childNamed(node(), "btn_" + std::to_string(n));
  showOBJ = childNamed(node(), "showOBJ");
  // fadeIn() may have found the mask already, as onEnable() calls it too.
  if (!maskObj) maskObj = childNamed(node(), "mask");
  // The fade must never swallow a tap.
  if (auto* image = maskObj ? maskObj->getComponent<ed::Image>() : nullptr) image->raycastTarget = false;
  for (int n = 1; n <= kGroupCount; ++n) placementGroup(n) = childNamed(node(), "sceneOBJ" + std::to_string(n));
}

// Hotspot N's view: the one it names, or by the s<scene>_guizi<n> convention (7 to 9 have none).
std::string scenePanel_common::targetOf(int n) {
  // In scene 2 an unnamed hotspot 5 gives "s2_guizi5", while an unnamed 8 stays empty.
  if (!targetName(n).empty() || (n >= 7 && n <= 9)) return targetName(n);
  return "s" + std::to_string(Cur_scene) + "_guizi" + std::to_string(n);
}

std::vector<std::string> scenePanel_common::targets() {
  std::vector<std::string> views;
  // Stops at 20, since hotspot 21 passes the level and opens no view.
  for (int n = 1; n <= 20; ++n)
    if (std::string view = targetOf(n); !view.empty()) views.push_back(view);
  return views;
}

// Writes the defaults into the fields, so Click() can use them directly. str9 may stay empty,
// which Click() takes as "back".
void scenePanel_common::defaultTargetNames() {
  for (int n = 1; n <= 20; ++n) targetName(n) = targetOf(n);
}

// The callback holds a Ref instead of the bare pointer, so a tap that arrives after the panel is
// gone does nothing.
void scenePanel_common::bindHotspots() {
  ed::Ref<P> self(this);
  for (int n = 1; n <= kHotspotCount; ++n)
    if (Node* btn = hotspot(n).get())
      NewEventInterface::AddOnEvent(btn, [self](Node* tapped) {
        if (P* live = self.get()) live->Click(tapped);
      }, "onClick");
}

// Only the tap component is destroyed; the button node stays where it is.
void scenePanel_common::unbindNoEventList() {
  for (const std::string& item : NameList::split(noEventList)) {
    Node* btn = childNamed(node(), "btn_" + item);
    auto* binding = btn ? btn->getComponent<NewEventInterface>() : nullptr;
    if (binding) world().destroy(binding);
  }
}

// ---- restore, in the order later steps rely on

void scenePanel_common::restoreSavedState() {
  restoreCompletionFlags();
  restoreOpenedCabinets();
  // Event flags are not stored, so each restore starts them at false. Entry 0 of the table is null
  // and is skipped.
  for (bool P::*flag : kEventFlags)
    if (flag) this->*flag = false;
  restorePlacedItems();
  restoreLooseItems();
  restoreHotspotLists();
}

// Sets the flags directly and raises no event, so subscribers don't take a restored completion for
// a new one.
void scenePanel_common::restoreCompletionFlags() {
  auto* store = GameInfoDataManager::GetInstance();
  for (int n = 1; n <= kHotspotCount; ++n) {
    if (!validFlag(n)) continue;
    auto value = store->GetDataByKey(overKey(Cur_scene, n), "int");
    // A value that is missing or not an int gives null here, which counts as not completed.
    const int* stored = std::get_if<int>(&value);
    *completionFlag(n) = stored && *stored == 1;
  }
}

// A cabinet is looked up by name and scene, an item inside it by its name alone. Both are switched
// on or off explicitly, whatever the template had.
void scenePanel_common::restoreOpenedCabinets() {
  Node* root = childNamed(node(), "openGuiziRoot");
  if (!root) return;
  auto* store = GameInfoDataManager::GetInstance();
  for (Node* cabinet : root->children()) {
    cabinet->setActive(store->GetGuiZiState(cabinet->name(), Cur_scene));
    for (Node* item : cabinet->children()) {
      bool taken = store->GetGetItemState(item->name());
      Log::info(std::string(trueFalse(taken)) + "----" + item->name());
      item->setActive(!taken);
    }
  }
}

// Only switches items on: one without a stored placement keeps the state its template gave it.
void scenePanel_common::restorePlacedItems() {
  auto* store = GameInfoDataManager::GetInstance();
  for (int n = 1; n <= kGroupCount; ++n) {
    Node* group = placementGroup(n).get();
    if (!group) continue;
    for (Node* item : group->children())
      if (store->GetPutItemState(item->name(), Cur_scene)) item->setActive(true);
  }
}

// Unlike placed items, these are set both ways, so an item not yet taken is shown even if the
// template had it off.
void scenePanel_common::restoreLooseItems() {
  Node* root = childNamed(node(), "getItemRoot");
  if (!root) return;
  auto* store = GameInfoDataManager::GetInstance();
  for (Node* item : root->children()) {
    bool taken = store->GetGetItemState(item->name());
    Log::info(std::string(trueFalse(taken)) + "---" + item->name());
    item->setActive(!taken);
  }
}

void scenePanel_common::restoreHotspotLists() {
  auto* store = GameInfoDataManager::GetInstance();
  int level = GameManager::cur_level;
  // Shown first, hidden after: a hotspot in both lists ends hidden.
  changeOpenGuizi(store->GetAllCanOpenName(level, Cur_scene));
  changeDontOpenGuizi(store->GetAllDontCanOpenName(level, Cur_scene));
  heidShowOBJ(store->GetAllShowOBJName(level, Cur_scene));
}

void scenePanel_common::restoreInventory() {
  uiManager* ui = uiManager::instance.get();
  if (!ui) {
    Log::info("请初始化uiManager！");
    return;
  }
  auto* store = GameInfoDataManager::GetInstance();
  // The ordinary list goes first, so its items come before those of the second list in the bar.
  for (const std::string& name : NameList::split(store->GetInventory())) ui->initAddItem(name);
  for (const std::string& name : NameList::split(store->GetAllDontDestoryInventory())) ui->initAddItem(name);
}

// ---- fade-in

void scenePanel_common::fadeIn() {
  // onEnable() can come before start() has looked for the mask, so it is looked up here if needed.
  if (!maskObj) maskObj = childNamed(node(), "mask");
  Node* mask = maskObj.get();
  auto* image = mask ? mask->getComponent<ed::Image>() : nullptr;
  if (!image) return;
  // Must come before the mask is shown: an older fade hides the mask when it is killed, which
  // would undo the setActive(true) below.
  world().tweens().killAll(mask);
  mask->setActive(true);
  image->color = ed::Color{0, 0, 0, 1};
  ed::Ref<ed::Image> img(image);
  NodeRef maskRef(mask);
  auto hide = [maskRef] {
    if (Node* m = maskRef.get()) m->setActive(false);
  };
  // The mask is hidden both at the end and on a kill, so a fade cut short doesn't leave it lying
  // over the view.
  world().tweens()
      .custom(mask, kFadeSeconds, [img](float t) {
        // The black thins out as t goes from 0 to 1: at t = 0.75 the alpha is 0.25.
        if (auto* i = img.get()) i->color.a = 1 - t;
      })
      .onComplete(hide)
      .onKill(hide);
}

// ---- taps

void scenePanel_common::Click(Node* tapped) {
  if (!tapped) return;
  auto* scene = gameSceneManager::instance.get();
  if (!scene) {
    Log::info("没有找到gameSceneManager");
    return;
  }
  for (int n = 1; n <= kHotspotCount; ++n) {
    // A hotspot the template lacks is null here and can't match, because tapped was checked above.
    if (hotspot(n).get() != tapped) continue;
    if (n == 21)
      GameManager::passLevel(nextLevel);
    else if (n == 9 && str9.empty())
      scene->lastPanel(false);
    else
      scene->showPanel(targetName(n), true);
    return;
  }
}

// ---- completion flags

void scenePanel_common::over(int n) {
  // Stored and set before the event is raised, so subscribers already find the new state. n is not
  // checked: it must be a number that has a flag, as in the OverN handlers, or the null from
  // completionFlag() would be dereferenced.
  GameInfoDataManager::GetInstance()->SaveDataByKey(overKey(Cur_scene, n), 1, "int");
  *completionFlag(n) = true;
  // The door opens before the event goes out, so subscribers to flag 20 find btn_21 already in
  // place.
  if (n == 20) openDoor();
  changeValueEvent(n, true);
}

// The number comes from the caller, so it is checked here, unlike in over(). Storing 0 is enough
// to clear the flag, since restoreCompletionFlags() accepts only 1 as completed.
void scenePanel_common::ChangeValueToFlase(int index) {
  if (!validFlag(index)) {
    Log::warning("ChangeValueToFlase: no completion flag " + std::to_string(index));
    return;
  }
  GameInfoDataManager::GetInstance()->SaveDataByKey(overKey(Cur_scene, index), 0, "int");
  *completionFlag(index) = false;
  changeValueEvent(index, false);
}

// Only tells the subscribers: calling this directly neither stores nor changes a flag. Numbers
// without an event are ignored.
void scenePanel_common::changeValueEvent(int index, bool value) {
  EventHandler* event = completionEvent(index);
  if (event && event->hasSubscribers()) event->raise(value);
}

// Also a handler of its own, so it can run without flag 20 being stored; only over(20) does both.
void scenePanel_common::openDoor() {
  if (auto* scene = gameSceneManager::instance.get()) scene->lastPanel(true);
  PanelManager::GetInstance()->LoadOther("Prefabs/public/PJPanel", world().find(PanelManager::kPanelRoot));
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/openDoor");
  // btn_20 gives way to btn_21, and a tap on that one passes the level.
  if (Node* door = btn_20.get()) door->setActive(false);
  if (Node* way = btn_21.get()) way->setActive(true);
}

// ---- placed items, hotspots and hidden objects

void scenePanel_common::UseItem1(const std::string& name) {
  Log::info(name);
  useItem(sceneOBJ1, name);
}

// Shows a child that already sits in the group. A missing group or name does nothing, and the
// placement is not stored here.
void scenePanel_common::useItem(const NodeRef& group, const std::string& name) {
  if (Node* item = childNamed(group.get(), name)) item->setActive(true);
}

void scenePanel_common::changeOpenGuizi(const std::string& list) { setHotspots(list, true); }
void scenePanel_common::changeDontOpenGuizi(const std::string& list) { setHotspots(list, false); }

// "3,12" reaches btn_3 and btn_12. Numbers without a button are skipped, so one list can serve
// views that lack some hotspots.
void scenePanel_common::setHotspots(const std::string& list, bool shown) {
  for (const std::string& item : NameList::split(list))
    if (Node* btn = childNamed(node(), "btn_" + item)) btn->setActive(shown);
}

void scenePanel_common::heidShowOBJ(const std::string& list) {
  for (const std::string& name : NameList::split(list))
    if (Node* obj = childNamed(showOBJ.get(), name)) obj->setActive(false);
}

// ---- the short mask flash

void scenePanel_common::openMask() {
  // Does not search for the mask: it relies on start() or fadeIn() having found it.
  Node* mask = maskObj.get();
  if (!mask) return;
  mask->setActive(true);
  // The mask travels with the timer as a NodeRef inside std::any. The cast must name exactly that
  // type, or heidMask() gets null and the mask stays on.
  timerManager::GetInstance()->addTimer(this, kMaskFlashSeconds, 0, [this](int id, const std::any& data) {
    auto* held = std::any_cast<NodeRef>(&data);
    heidMask(id, held ? held->get() : nullptr);
  }, NodeRef(mask));
}

void scenePanel_common::heidMask(int, Node* mask) {
  if (mask) mask->setActive(false);
}
