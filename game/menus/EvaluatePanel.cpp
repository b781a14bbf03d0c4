/*
 * Looks up its nodes in start, binds both buttons to one handler and tells them apart there by
 * comparing node pointers. Either button ends in the same closing animation.
 */
#include "game/menus/EvaluatePanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/content/langChange.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"

void EvaluatePanel::describe(ed::ClassBuilder<EvaluatePanel>& c) { c.handler("onClick", &EvaluatePanel::onClick); }
ED_REGISTER(EvaluatePanel, "");

void EvaluatePanel::start() {
  pj_btn = PanelKit::child(this, node(), "root/pjBtn");
  root = PanelKit::child(this, node(), "root");
  close_btn1 = PanelKit::child(this, node(), "root/close");
  contentText = PanelKit::text(this, node(), "root/neirong1");
  PanelKit::popIn(this, root.get());
  PanelKit::bindByName(this, pj_btn.get(), "onClick", "ButtononClick");
  PanelKit::bindByName(this, close_btn1.get(), "onClick");
  PanelKit::setText(contentText.get(), langChange::GetEvaluateDetil1());
  if (ed::Node* rate = pj_btn.get()) PanelKit::setText(this, rate, "Text", langChange::GetEvaluateDetil2());
  // Read once at opening, so a rating made from this panel shows as a disabled button the next
  // time it opens.
  if (GameManager::GetPJState()) PanelKit::setInteractable(pj_btn.get(), false);
}

void EvaluatePanel::onClick(ed::Node* node) {
  // Ignores taps while the panel shrinks, so neither the rating nor the close can run twice.
  if (!node || closing_) return;
  PanelKit::buttonSound();
  if (node == pj_btn.get()) {
    GameManager::GetInstance()->goToPJ();
    GameManager::SetPJState();
  }
  closing_ = true;
  PanelKit::closeAndDestroy(this, root.get());
}
