/*
 * Turns a panel name into its scenePanel_common, trying the remembered node before the panel
 * stack.
 */
#include "game/puzzles/ScenePanelLookup.h"

#include "engine/log/Log.h"
#include "game/rooms/scenePanel_common.h"
#include "game/services/PanelManager.h"

scenePanel_common* ScenePanelLookup::find(const std::string& name, ed::Ref<ed::Node>* remembered) {
  ed::Node* panel = remembered ? remembered->get() : nullptr;
  if (!panel) panel = PanelManager::GetInstance()->GetPanel(name);
  // A failed look-up stores null, so the next call asks the stack again.
  if (remembered) *remembered = panel;
  auto* scene = panel ? panel->getComponent<scenePanel_common>() : nullptr;
  if (!scene) ed::Log::info("没有找到需要调用的物体");
  return scene;
}
