/*
 * Gives cabinet close-ups their shared steps as static functions that keep no state: reporting to
 * a panel, restoring children from the saved data, and stepping back.
 */
#include "game/rooms/CloseUp.h"

#include "engine/log/Log.h"
#include "game/core/GameInfoDataManager.h"
#include "game/rooms/baseGuizi.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/PanelManager.h"

using ed::Node;

ed::Ref<Node> CloseUp::tellOpened(const std::string& panelName, const std::string& method) {
  if (method.empty()) return {};
  ed::Ref<Node> panel = PanelManager::GetInstance()->GetPanel(panelName);
  if (Node* open = panel.get())
    open->sendMessage(method);
  else
    ed::Log::info("没有找到需要调用的物体");
  return panel;
}

void CloseUp::restoreSavedStates(Node* holder) {
  if (!holder) return;
  auto* store = GameInfoDataManager::GetInstance();
  for (Node* child : holder->children()) {
    auto* obj = child->getComponent<baseGuizi>();
    // Children without a baseGuizi or a save key keep their current state; DefaultValue goes along
    // with the key.
    if (obj && !obj->saveOpenInfoKey.empty()) child->setActive(store->GetOPState(obj->saveOpenInfoKey, obj->DefaultValue));
  }
}

void CloseUp::goBack(Node* panel) {
  auto* panels = PanelManager::GetInstance();
  // Compares with the top of the panel stack, the last entry of panelList.
  if (panels->panelList.empty() || panels->panelList.back().get() != panel) return;
  if (auto* scene = gameSceneManager::instance.get()) scene->lastPanel(false);
}
