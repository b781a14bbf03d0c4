/*
 * Passes a tap on its own node to the home screen's listMoreGames(); if no home screen is alive,
 * only the sound is played.
 */
#include "game/menus/moreGamesButton.h"

#include "engine/core/Node.h"
#include "game/menus/PanelKit.h"
#include "game/menus/homePanel.h"

void moreGamesButton::describe(ed::ClassBuilder<moreGamesButton>& c) { c.handler("open", &moreGamesButton::open); }
ED_REGISTER(moreGamesButton, "");

void moreGamesButton::start() { PanelKit::bindTap(this, node(), &moreGamesButton::open); }

void moreGamesButton::open(ed::Node*) {
  PanelKit::buttonSound();
  if (homePanel* home = homePanel::instance.get()) home->listMoreGames();
}
