/*
 * Looks up the watched panel on every showing and only ever switches nodes on; a flag that is
 * unset leaves its nodes as they are. Without that panel nothing changes.
 */
#include "game/puzzles/scene2Event.h"

#include "game/puzzles/ScenePanelLookup.h"
#include "game/rooms/scenePanel_common.h"

void scene2Event::describe(ed::ClassBuilder<scene2Event>& c) {
  c.needsPanels({"scene1"}).needsNodes({"show/1", "show/2", "btn_3"});
}
ED_REGISTER(scene2Event, "");

void scene2Event::onEnable() {
  scenePanel_common* watched = ScenePanelLookup::find("scene1", &CallObj);
  if (!watched) return;
  if (watched->isOver2) show("show/1");
  if (watched->isOver3) {
    show("show/2");
    show("btn_3");
  }
}

void scene2Event::show(const char* path) {
  if (ed::Node* n = node()->find(path)) n->setActive(true);
}
