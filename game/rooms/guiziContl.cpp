#include "game/rooms/guiziContl.h"

#include "engine/core/ClassBuilder.h"
#include "engine/log/Log.h"
#include "game/core/GameInfoDataManager.h"
#include "game/rooms/baseGuizi.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/PanelManager.h"

using ed::Node;

void guiziContl::describe(ed::ClassBuilder<guiziContl>& c) {
  c.field("CallObjName", &guiziContl::CallObjName).field("openOverMethod", &guiziContl::openOverMethod);
}
ED_REGISTER(guiziContl, "");

void guiziContl::start() {
  returnBtn = node()->find("return");
  root = node();
  ed::Ref<guiziContl> self(this);
  if (Node* btn = returnBtn.get())
    NewEventInterface::AddOnEvent(btn, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    }, "onClick");
  if (!openOverMethod.empty()) {
    CallObj = PanelManager::GetInstance()->GetPanel(CallObjName);
    if (Node* panel = CallObj.get())
      panel->sendMessage(openOverMethod);
    else
      ed::Log::info("没有找到需要调用的物体");
  }
  isInit = true;
  initChildRoot();
}

void guiziContl::initChildRoot() {
  Node* holder = root.get();
  if (!holder) return;
  auto* store = GameInfoDataManager::GetInstance();
  for (Node* child : holder->children()) {
    auto* obj = child->getComponent<baseGuizi>();
    if (obj && !obj->saveOpenInfoKey.empty()) child->setActive(store->GetOPState(obj->saveOpenInfoKey, obj->DefaultValue));
  }
}

void guiziContl::Click(Node* tapped) {
  if (tapped && tapped == returnBtn.get()) over();
}

void guiziContl::over() {
  // An automatic close that comes after the player already went back must not close the view
  // below: only the close-up on screen goes back.
  auto* panels = PanelManager::GetInstance();
  if (panels->panelList.empty() || panels->panelList.back().get() != node()) return;
  if (auto* scene = gameSceneManager::instance.get()) scene->lastPanel(false);
}
