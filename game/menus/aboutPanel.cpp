/*
 * Pops the page in, then on its close button shrinks it away and asks the home panel to show
 * itself.
 */
#include "game/menus/aboutPanel.h"

#include "engine/core/Node.h"
#include "game/menus/PanelKit.h"
#include "game/menus/homePanel.h"

void aboutPanel::describe(ed::ClassBuilder<aboutPanel>& c) { c.handler("onClick", &aboutPanel::onClick); }
ED_REGISTER(aboutPanel, "");

void aboutPanel::start() {
  close_btn = PanelKit::child(this, node(), "root/close");
  root = PanelKit::child(this, node(), "root");
  PanelKit::popIn(this, root.get());
  PanelKit::bindByName(this, close_btn.get(), "onClick");
}

void aboutPanel::onClick(ed::Node* node) {
  PanelKit::buttonSound();
  if (!node || node != close_btn.get() || closing_) return;
  // Taps can still arrive during the shrink, so the flag is set first.
  closing_ = true;
  PanelKit::closeAndDestroy(this, root.get());
  // Does not wait for the shrink to end.
  if (homePanel* home = homePanel::instance.get()) home->show();
}
