/*
 * On each enable, reads isOver3 from the scene2 panel through ScenePanelLookup and, once it is
 * set, hands the result to the scenePanel_common on its own node.
 */
#include "game/puzzles/L2_openDoor.h"

#include "game/core/GameInfoDataManager.h"
#include "game/puzzles/ScenePanelLookup.h"
#include "game/rooms/scenePanel_common.h"

void L2_openDoor::describe(ed::ClassBuilder<L2_openDoor>& c) { c.needsPanels({"scene2"}); }
ED_REGISTER(L2_openDoor, "");

void L2_openDoor::onEnable() {
  scenePanel_common* watched = ScenePanelLookup::find("scene2", &CallObj);
  if (!watched || !watched->isOver3) return;
  auto* own = node()->getComponent<scenePanel_common>();
  if (!own) return;
  own->Over21();
  own->changeOpenGuizi("21");
  // Filed under the scene name of this panel, not that of the watched one.
  GameInfoDataManager::GetInstance()->addCanOpenName("21", own->Cur_scene);
}
