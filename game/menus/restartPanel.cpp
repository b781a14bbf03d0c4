/*
 * Asks whether to start the whole game over. start() finds the buttons and texts and binds all
 * three buttons to Click(). Refusing closes the panel and shows the home screen's buttons;
 * accepting wipes the preferences and loads a level straight away.
 */
#include "game/menus/restartPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"
#include "game/menus/homePanel.h"

void restartPanel::describe(ed::ClassBuilder<restartPanel>& c) { c.handler("Click", &restartPanel::Click); }
ED_REGISTER(restartPanel, "");

void restartPanel::start() {
  close_btn = PanelKit::child(this, node(), "root/close");
  cancel_btn = PanelKit::child(this, node(), "root/quxiao");
  YES_btn = PanelKit::child(this, node(), "root/yes");
  root = PanelKit::child(this, node(), "root");
  te1 = PanelKit::text(this, root.get(), "Text");
  te2 = PanelKit::text(this, root.get(), "Text1");
  PanelKit::popIn(this, root.get());
  for (ed::Node* button : {cancel_btn.get(), close_btn.get(), YES_btn.get()}) PanelKit::bindTap(this, button, &restartPanel::Click);
  PanelKit::setText(te1.get(), otherInfo::getInfo(8));
  PanelKit::setText(te2.get(), otherInfo::getInfo(9));
  if (ed::Node* yes = YES_btn.get()) PanelKit::setText(this, yes, "Text", otherInfo::getInfo(10));
  if (ed::Node* cancel = cancel_btn.get()) PanelKit::setText(this, cancel, "Text", otherInfo::getInfo(11));
}

void restartPanel::Click(ed::Node* node) {
  // Also covers the yes button: once it has been accepted, a second tap can't wipe and load again.
  if (!node || closing_) return;
  if (node == cancel_btn.get() || node == close_btn.get()) {
    PanelKit::buttonSound();
    closing_ = true;
    PanelKit::closeAndDestroy(this, root.get());
    if (homePanel* home = homePanel::instance.get()) home->show();
  } else if (node == YES_btn.get()) {
    // Everything goes: progress, coins, hint unlocks and purchase records. "curLevel" then reads
    // its default, so level 1 starts.
    closing_ = true;
    // Must come before GetCurLevel(), which would otherwise return the old level. The wipe also
    // removes gameEnding's "endingShown", so the ending plays by itself again after the next full
    // run.
    world().prefs().deleteAll();
    GameManager* game = GameManager::GetInstance();
    game->loadLevel(game->GetCurLevel());
  }
}
