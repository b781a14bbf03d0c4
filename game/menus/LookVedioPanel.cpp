/*
 * Offers a reward video and a rating, each disabled once its saved flag is 1. Start finds the
 * nodes, binds the three buttons to one handler and fills the texts; the handler acts on the
 * tapped node and then closes the panel, whichever button it was.
 */
#include "game/menus/LookVedioPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"

void LookVedioPanel::describe(ed::ClassBuilder<LookVedioPanel>& c) { c.handler("onClick", &LookVedioPanel::onClick); }
ED_REGISTER(LookVedioPanel, "");

void LookVedioPanel::start() {
  ed::Node* n = node();
  vedio_btn = PanelKit::child(this, n, "root/LookVedio");
  pj_btn = PanelKit::child(this, n, "root/pjBtn");
  root = PanelKit::child(this, n, "root");
  close_btn1 = PanelKit::child(this, n, "root/close");
  TitleText = PanelKit::text(this, n, "root/biaoti");
  contentText = PanelKit::text(this, n, "root/neirong1");
  contentText1 = PanelKit::text(this, n, "root/neirong2");
  contentText2 = PanelKit::text(this, n, "root/neirong3");
  PanelKit::popIn(this, root.get());
  PanelKit::bindByName(this, vedio_btn.get(), "onClick", "ButtononClick");
  PanelKit::bindByName(this, pj_btn.get(), "onClick", "ButtononClick");
  PanelKit::bindByName(this, close_btn1.get(), "onClick");
  // Its own title: text 1 is the level select's.
  PanelKit::setText(TitleText.get(), otherInfo::getInfo(27));
  PanelKit::setText(contentText.get(), otherInfo::getInfo(2));
  PanelKit::setText(contentText1.get(), otherInfo::getInfo(3));
  PanelKit::setText(contentText2.get(), otherInfo::getInfo(4));
  // Its own row: text 5 is the level select's "replay" button.
  if (ed::Node* video = vedio_btn.get()) PanelKit::setText(this, video, "Text", otherInfo::getInfo(19));
  if (ed::Node* rate = pj_btn.get()) PanelKit::setText(this, rate, "Text", otherInfo::getInfo(6));
  ed::Preferences& prefs = world().prefs();
  // A flag never saved reads 0, which leaves the button enabled.
  PanelKit::setInteractable(vedio_btn.get(), prefs.getInt("lookVedio", 0) != 1);
  PanelKit::setInteractable(pj_btn.get(), prefs.getInt("hasPJ", 0) != 1);
}

void LookVedioPanel::onClick(ed::Node* node) {
  // A second tap during the closing animation is dropped, so a video or rating is not started
  // twice.
  if (!node || closing_) return;
  PanelKit::buttonSound();
  if (node == vedio_btn.get()) {
    // With no video ready the tap merely closes the panel, and the flag stays as it was. Otherwise
    // the flag is written from the callback, not at the tap. The callback reaches the preferences
    // through the current world and captures nothing, because this panel may be gone by the time
    // it runs.
    if (PanelKit::rewardVideoReady())
      PanelKit::showRewardVideo([] { ed::World::current().prefs().setInt("lookVedio", 1); });
  } else if (node == pj_btn.get()) {
    GameManager::GetInstance()->goToPJ();
    // Saved right after the player is sent off; whether a rating was given is not checked.
    world().prefs().setInt("hasPJ", 1);
  }
  closing_ = true;
  PanelKit::closeAndDestroy(this, root.get());
}
