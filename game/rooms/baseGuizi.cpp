/*
 * Carries a room object from solved to recorded: it finds the panel to report to, checks
 * preconditions and runs the completion steps. Completion goes from onOpen() or completeAfter()
 * through a saved due mark and a timer to OtherCheck(), which changes nodes, calls handlers on the
 * target and saves the results. These steps share CallObj, so start() looks it up, update()
 * retries while it is missing and OtherCheck() tries once more. Handlers can destroy objects,
 * which is why the target and this component are held by Ref and tested again between steps.
 */
#include "game/rooms/baseGuizi.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/core/GameInfoDataManager.h"
#include "game/rooms/Event_guiziContl.h"
#include "game/rooms/NameList.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/guiziContl.h"
#include "game/rooms/scenePanel_common.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"
#include "game/services/timerManager.h"

using ed::Log;
using ed::Node;

// CallObj is not described here because GetOBJ() finds it at run time. CallObjName counts as a
// panel name unless customPath is set, the same split GetOBJ() makes.
void baseGuizi::describe(ed::ClassBuilder<baseGuizi>& c) {
  c.field("GuiziName", &baseGuizi::GuiziName).nodeIn("CallObjName", "openGuiziRoot/")
      .field("CallObjName", &baseGuizi::CallObjName).panel().unless("customPath")
      .field("CallOverMethod", &baseGuizi::CallOverMethod).handlerIn("CallObjName")
      .field("CallOverChange_flase_value_index", &baseGuizi::CallOverChange_flase_value_index)
      .field("customPath", &baseGuizi::customPath)
      .field("完成后是否隐藏自己", &baseGuizi::完成后是否隐藏自己)
      .field("完成后要打开的OBJ", &baseGuizi::完成后要打开的OBJ)
      .field("完成后要打开的OBJ2", &baseGuizi::完成后要打开的OBJ2)
      .field("完成后要关闭的OBJ", &baseGuizi::完成后要关闭的OBJ)
      .field("playAudio", &baseGuizi::playAudio)
      .field("openVoice", &baseGuizi::openVoice).resource("sound", "music/")
      .field("isCheck", &baseGuizi::isCheck)
      .field("checkTrans1", &baseGuizi::checkTrans1).panel()
      .field("checkTrans2", &baseGuizi::checkTrans2).panel()
      .field("checkTrans3", &baseGuizi::checkTrans3).panel()
      .field("checkTrans4", &baseGuizi::checkTrans4).panel()
      .field("checkbool1", &baseGuizi::checkbool1).flagIn("checkTrans1")
      .field("checkbool2", &baseGuizi::checkbool2).flagIn("checkTrans2")
      .field("checkbool3", &baseGuizi::checkbool3).flagIn("checkTrans3")
      .field("checkbool4", &baseGuizi::checkbool4).flagIn("checkTrans4")
      .field("overGetItemName", &baseGuizi::overGetItemName).item()
      .field("overDesotryItemName", &baseGuizi::overDesotryItemName).item()
      .field("GetItemDontDestory", &baseGuizi::GetItemDontDestory)
      .field("guiziPath", &baseGuizi::guiziPath).nodeIn("CallObjName")
      .field("Over_close_guiziPath", &baseGuizi::Over_close_guiziPath).nodeIn("CallObjName")
      .field("saveOpenInfoKey", &baseGuizi::saveOpenInfoKey)
      .field("DefaultValue", &baseGuizi::DefaultValue)
      .field("Overed_Dont_Open_guizi", &baseGuizi::Overed_Dont_Open_guizi).hotspotsIn("CallObjName")
      .field("Overed_Open_guizi", &baseGuizi::Overed_Open_guizi).hotspotsIn("CallObjName")
      .field("需要隐藏的遮挡物", &baseGuizi::需要隐藏的遮挡物).hotspotsIn("CallObjName")
      .field("over_Aoto_close", &baseGuizi::over_Aoto_close)
      .field("over_Aoto_time", &baseGuizi::over_Aoto_time);
}
ED_REGISTER(baseGuizi, "");

namespace {
constexpr float kOpenDelay = 0.1f;
}

void baseGuizi::start() {
  GetOBJ();
  // A completion left due by an earlier run goes through onOpen() again, with the usual 0.1 s
  // wait.
  if (completionDue()) onOpen();
}

void baseGuizi::update() {
  // The search stops once CallObj is set and resumes should that node be destroyed.
  if (!CallObjName.empty() && !CallObj) GetOBJ();
}

// ---- finding the target and the preconditions

void baseGuizi::GetOBJ() {
  if (!CallObjName.empty()) {
    Node* found = customPath ? world().find(CallObjName) : PanelManager::GetInstance()->GetPanel(CallObjName);
    if (found) CallObj = found;
  }
  if (!CallObj) Log::info("没有找到需要调用的物体");
  if (isCheck && CallObjName.empty()) Log::info("请添加需要校验的物体--" + node()->name());
}

// A missing panel, a panel without scenePanel_common and an unknown flag name all answer false, so
// a precondition that cannot be read counts as not met.
bool baseGuizi::getbool(Node* panel, const std::string& name) {
  if (!panel) {
    Log::info("未赋值！或还没有打开相应scene");
    return false;
  }
  auto* scene = panel->getComponent<scenePanel_common>();
  if (!scene) return false;
  const bool* flag = scene->flagByName(name);
  return flag && *flag;
}

bool baseGuizi::precondition(const std::string& panelName, const std::string& flagName) {
  return getbool(PanelManager::GetInstance()->GetPanel(panelName), flagName);
}

bool baseGuizi::GetCanOp() {
  if (!isCheck) return true;
  // Every precondition is looked at, so each missing panel leaves its own log line.
  bool all = true;
  const std::string* panels[] = {&checkTrans1, &checkTrans2, &checkTrans3, &checkTrans4};
  const std::string* flags[] = {&checkbool1, &checkbool2, &checkbool3, &checkbool4};
  // The call stands left of && so that an earlier false cannot skip it. With checkTrans1 and
  // checkTrans3 set and the first flag false, the third is still read and the answer is false.
  // Empty panel names count as met.
  for (int i = 0; i < 4; ++i)
    if (!panels[i]->empty()) all = precondition(*panels[i], *flags[i]) && all;
  return all;
}

// ---- completion

void baseGuizi::onOpen() { completeAfter(kOpenDelay); }

void baseGuizi::markCompletionDue() { GameInfoDataManager::GetInstance()->markCompletionDue(completionDueKey()); }

void baseGuizi::completeAfter(float seconds) {
  markCompletionDue();
  // Tied to this component: the recipe never runs for an object that is gone (it stays due).
  timerManager::GetInstance()->addTimer(this, seconds, [this](int id, const std::any&) { open_(id); });
}

bool baseGuizi::completionDue() { return GameInfoDataManager::GetInstance()->completionDue(completionDueKey()); }

// The object's place in its scene names it: the same in every run of the game.
std::string baseGuizi::completionDueKey() const { return node()->path(); }

void baseGuizi::open_(int) { OtherCheck(); }

void baseGuizi::OtherCheck() {
  // Cleared first, while node() can still supply the key: a handler called below may destroy this
  // object, and the early returns would skip a later clear.
  GameInfoDataManager::GetInstance()->clearCompletionDue(completionDueKey());
  // A handler called on the target may close panels; stop as soon as this object is gone.
  ed::Ref<baseGuizi> self(this);
  // These steps switch nodes without needing the target, so they come before the search that can
  // end the recipe. Only a cabinet state saved by openObject() depends on the target already being
  // there.
  openObject(完成后要打开的OBJ.get());
  openObject(完成后要打开的OBJ2.get());
  closeObject(完成后要关闭的OBJ.get());
  if (完成后是否隐藏自己) hideMyself();

  // A last search for a target named but not found so far; failing it ends the recipe before items
  // and hotspots. With an empty CallObjName the recipe goes on, and items are still given and
  // taken.
  if (!CallObjName.empty() && !CallObj) {
    GetOBJ();
    if (!CallObj) {
      Log::info("CallOb 为空---" + CallObjName);
      return;
    }
  }
  if (Node* target = CallObj.get(); target && !CallOverMethod.empty()) target->sendMessage(CallOverMethod);
  if (!self) return;
  // The target is read from its Ref again, since the handler just called may have destroyed it.
  if (Node* target = CallObj.get(); target && CallOverChange_flase_value_index != 0)
    target->sendMessage("ChangeValueToFlase", CallOverChange_flase_value_index);
  if (!self) return;
  // Both calls save under the same GuiziName, so when both nodes exist the state kept is the
  // second one, closed.
  if (!guiziPath.empty()) showCabinetLook(guiziPath, true);
  if (!Over_close_guiziPath.empty()) showCabinetLook(Over_close_guiziPath, false);

  auto* scene = gameSceneManager::instance.get();
  if (!overGetItemName.empty() && scene) scene->getItem(nullptr, overGetItemName, GetItemDontDestory);
  if (!overDesotryItemName.empty() && scene) scene->useItem(overDesotryItemName, true);
  if (!self) return;

  // The order decides conflicts: a hotspot listed in both Overed_Open_guizi and
  // Overed_Dont_Open_guizi is shown first and hidden last.
  if (!需要隐藏的遮挡物.empty()) hideHotspotsForGood(需要隐藏的遮挡物, "需要隐藏的遮挡物");
  if (!Overed_Open_guizi.empty()) showHotspotsForGood(Overed_Open_guizi);
  if (!Overed_Dont_Open_guizi.empty()) hideHotspotsForGood(Overed_Dont_Open_guizi, "Overed_Dont_Open_guizi");
  if (over_Aoto_close) startAutoClose();
  // startAutoClose() has only set a timer, so subscribers are called before that timer closes the
  // close-up.
  if (OverEvent.hasSubscribers()) OverEvent.raise();
}

// Shows OBJ and, when it is a baseGuizi itself, plays and saves according to its own fields, not
// this object's. An openVoice of "door" plays "music/door". Its cabinet state still goes to the
// scene of this object's target. A node without a baseGuizi is just shown, and null does nothing.
void baseGuizi::openObject(Node* obj) {
  if (!obj) return;
  obj->setActive(true);
  auto* other = obj->getComponent<baseGuizi>();
  if (!other) return;
  if (other->playAudio)
    if (auto* audio = audioManager::GetInstance())
      audio->PlaySoundEffect(other->openVoice.empty() ? "music/guizi" : "music/" + other->openVoice);
  if (!other->GuiziName.empty()) saveCabinetState(other->GuiziName, true);
  if (!other->saveOpenInfoKey.empty()) GameInfoDataManager::GetInstance()->ChangeOPState(other->saveOpenInfoKey, true);
}

void baseGuizi::closeObject(Node* obj) {
  if (!obj) return;
  auto* other = obj->getComponent<baseGuizi>();
  // Only the on/off state is saved here; unlike openObject(), closing leaves the cabinet state
  // under GuiziName as it was.
  if (other && !other->saveOpenInfoKey.empty())
    GameInfoDataManager::GetInstance()->ChangeOPState(other->saveOpenInfoKey, false);
  obj->setActive(false);
}

void baseGuizi::hideMyself() {
  node()->setActive(false);
  if (!saveOpenInfoKey.empty()) GameInfoDataManager::GetInstance()->ChangeOPState(saveOpenInfoKey, false);
}

// PATH is looked up below the target. If it is not found, nothing is saved either, so the stored
// state does not run ahead of what the room shows.
void baseGuizi::showCabinetLook(const std::string& path, bool open) {
  Node* look = CallObj ? CallObj->find(path) : nullptr;
  if (!look) {
    Log::info("请添加柜子物体--" + path);
    return;
  }
  look->setActive(open);
  if (!GuiziName.empty()) saveCabinetState(GuiziName, open);
}

void baseGuizi::saveCabinetState(const std::string& name, bool open) {
  scenePanel_common* panel = targetPanel();
  if (!panel) {
    // Cabinet states belong to a room; without a reporting scene panel there is none to keep.
    Log::warning("柜子状态没有保存，没有场景: " + name);
    return;
  }
  GameInfoDataManager::GetInstance()->ChangeGuiZiState(name, panel->Cur_scene, open);
}

scenePanel_common* baseGuizi::targetPanel() const {
  return CallObj ? CallObj->getComponent<scenePanel_common>() : nullptr;
}

void baseGuizi::hideHotspotsForGood(const std::string& list, const char* fieldName) {
  scenePanel_common* panel = targetPanel();
  if (!panel) {
    Log::info(std::string(fieldName) + "---CallObj 为空 或 调用的物体不是主场景！！");
    return;
  }
  // The panel takes the raw list for the room as it stands now; the store takes single names under
  // the panel's Cur_scene.
  panel->changeDontOpenGuizi(list);
  // One entry per hotspot: the store keeps names, and "3,12" is two of them.
  for (const std::string& hotspot : NameList::split(list))
    GameInfoDataManager::GetInstance()->addDontCanOpenName(hotspot, panel->Cur_scene);
}

void baseGuizi::showHotspotsForGood(const std::string& list) {
  scenePanel_common* panel = targetPanel();
  if (!panel) {
    Log::info("Overed_Open_guizi---CallObj 为空 或 调用的物体不是主场景！！");
    return;
  }
  // The counterpart of hideHotspotsForGood(): the same panel-then-store order and the same split
  // into single names, so "3,12" becomes two store entries.
  panel->changeOpenGuizi(list);
  for (const std::string& hotspot : NameList::split(list))
    GameInfoDataManager::GetInstance()->addCanOpenName(hotspot, panel->Cur_scene);
}

// ---- closing the close-up by itself

void baseGuizi::startAutoClose() {
  // The default is written back to the field, so later completions of this object find 0.3 there.
  if (over_Aoto_time == 0) over_Aoto_time = 0.3f;
  timerManager::GetInstance()->addTimer(this, over_Aoto_time, 0,
                                        [this](int id, const std::any& data) {
                                          // The node travels as a Ref in the timer's data; if it
                                          // is destroyed during the wait, aotoClose() receives
                                          // null and does nothing.
                                          auto* held = std::any_cast<ed::Ref<Node>>(&data);
                                          aotoClose(id, held ? held->get() : nullptr);
                                        },
                                        ed::Ref<Node>(node()));
}

void baseGuizi::aotoClose(int, Node* held) {
  Node* parent = held ? held->parent() : nullptr;
  if (!parent) return;
  // Closing goes through the controller's own Click() with its "return" node, as if the player had
  // pressed it. A guiziContl on the parent is tried first; only without one is the grandparent
  // checked for an Event_guiziContl. If neither is there, nothing closes.
  if (auto* contl = parent->getComponent<guiziContl>()) {
    contl->Click(parent->find("return"));
    return;
  }
  Node* grandparent = parent->parent();
  if (auto* contl = grandparent ? grandparent->getComponent<Event_guiziContl>() : nullptr)
    contl->Click(grandparent->find("return"));
}
