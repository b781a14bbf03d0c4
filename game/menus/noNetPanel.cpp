/*
 * Fills in the no-network notice and turns its one button into a request to quit. It has no
 * closing code of its own: leaveGame() leaves the panel where it is.
 */
#include "game/menus/noNetPanel.h"

#include "engine/core/Node.h"
#include "engine/device/Device.h"
#include "game/content/otherInfo.h"
#include "game/core/GameConnections.h"
#include "game/menus/PanelKit.h"

void noNetPanel::describe(ed::ClassBuilder<noNetPanel>& c) { c.handler("leaveGame", &noNetPanel::leaveGame); }
ED_REGISTER(noNetPanel, "");

void noNetPanel::start() {
  root = PanelKit::child(this, node(), "root");
  ed::Node* r = root.get();
  // Looked up from `root`, as are the texts below, so "leaveGame" here is "root/leaveGame" seen
  // from the panel.
  closeGame_btn = PanelKit::child(this, r, "leaveGame");
  PanelKit::popIn(this, r);
  PanelKit::setText(this, r, "taitl", otherInfo::getInfo(14));
  PanelKit::setText(this, r, "miaoshu", otherInfo::getInfo(15));
  PanelKit::setText(this, r, "121", otherInfo::getInfo(16));
  PanelKit::setText(this, r, "leaveGame/Text", otherInfo::getInfo(17));
  PanelKit::bindTap(this, closeGame_btn.get(), &noNetPanel::leaveGame);
}

void noNetPanel::leaveGame(ed::Node*) {
  PanelKit::buttonSound();
  GameConnections::device().requestQuit();
}
