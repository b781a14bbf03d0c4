/*
 * Follows a flag of another panel on enable and turns one child on, never off again.
 */
#include "game/puzzles/L3_s4_manager.h"

#include "game/puzzles/ScenePanelLookup.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/scenePanel_common.h"

void L3_s4_manager::describe(ed::ClassBuilder<L3_s4_manager>& c) { c.needsPanels({"scene1"}).needsNodes({"dontLook"}); }
ED_REGISTER(L3_s4_manager, "");

void L3_s4_manager::onEnable() {
  // Passes no Ref to remember the panel in, so it is looked up by name at every showing.
  scenePanel_common* watched = ScenePanelLookup::find("scene1");
  if (!watched || !watched->isOver11) return;
  if (ed::Node* dontLook = childNamed(node(), "dontLook")) dontLook->setActive(true);
}
