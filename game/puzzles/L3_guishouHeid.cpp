/*
 * Follows a flag of another panel on enable and swaps two children of its own node; the swap goes
 * one way, as nothing here brings the mask back.
 */
#include "game/puzzles/L3_guishouHeid.h"

#include "game/puzzles/ScenePanelLookup.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/scenePanel_common.h"

void L3_guishouHeid::describe(ed::ClassBuilder<L3_guishouHeid>& c) { c.needsPanels({"scene1"}).needsNodes({"mask"}); }
ED_REGISTER(L3_guishouHeid, "");

void L3_guishouHeid::onEnable() {
  scenePanel_common* watched = ScenePanelLookup::find("scene1", &CallObj);
  if (!watched || !watched->isOver3) return;
  if (ed::Node* mask = childNamed(node(), "mask")) mask->setActive(false);
  if (ed::Node* seen = childNamed(node(), "seen")) seen->setActive(true);
}
