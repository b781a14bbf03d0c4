/*
 * Finds the topmost live panel in PanelManager's list at each enable and switches two children of
 * its node to match, one shown and the other hidden.
 */
#include "game/puzzles/L3_event_bolisp.h"

#include "game/rooms/ChildNamed.h"
#include "game/rooms/scenePanel_common.h"
#include "game/services/PanelManager.h"

using ed::Node;

void L3_event_bolisp::describe(ed::ClassBuilder<L3_event_bolisp>& c) { c.needsNodes({"ok", "nor"}); }
ED_REGISTER(L3_event_bolisp, "");

void L3_event_bolisp::onEnable() {
  auto* panels = PanelManager::GetInstance();
  Node* top = nullptr;
  // Walks from the back, the top of the stack, and passes over null entries; with no live panel at
  // all, both children stay as they were.
  for (auto it = panels->panelList.rbegin(); it != panels->panelList.rend() && !top; ++it) top = it->get();
  if (!top) return;
  bool onScene1 = top->name() == "scene1";
  look(onScene1);
  if (!onScene1) return;
  if (auto* scene = top->getComponent<scenePanel_common>()) scene->isOver12 = true;
}

void L3_event_bolisp::look(bool ok) {
  if (Node* n = childNamed(node(), "ok")) n->setActive(ok);
  if (Node* n = childNamed(node(), "nor")) n->setActive(!ok);
}
