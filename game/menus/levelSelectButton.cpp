/*
 * Opens the level select from a tap on its own node. open() does nothing beyond the sound if one
 * already exists, and needs a live home screen to serve as parent.
 */
#include "game/menus/levelSelectButton.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "game/menus/LevelPanel.h"
#include "game/menus/PanelKit.h"
#include "game/menus/homePanel.h"
#include "game/services/PanelManager.h"

void levelSelectButton::describe(ed::ClassBuilder<levelSelectButton>& c) { c.handler("open", &levelSelectButton::open); }
ED_REGISTER(levelSelectButton, "");

void levelSelectButton::start() { PanelKit::bindTap(this, node(), &levelSelectButton::open); }

void levelSelectButton::open(ed::Node*) {
  PanelKit::buttonSound();
  if (LevelPanel::instance) return;  // one level select at a time
  homePanel* home = homePanel::instance.get();
  if (!home) {
    ed::Log::warning("levelSelectButton: no home screen to open the level select on");
    return;
  }
  // Hidden first; if loading fails, the buttons come straight back.
  home->hied();
  if (!PanelManager::GetInstance()->LoadOther(kTemplate, home->node())) home->show();
}
