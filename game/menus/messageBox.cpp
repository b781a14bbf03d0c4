/*
 * Shows a two-button notice whose texts come from langChange. start() finds the nodes by path and
 * binds both buttons to onClick(), which closes the box whichever was tapped.
 */
#include "game/menus/messageBox.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/content/langChange.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"

void messageBox::describe(ed::ClassBuilder<messageBox>& c) {
  c.field("tipText", &messageBox::tipText).handler("onClick", &messageBox::onClick);
}
ED_REGISTER(messageBox, "");

void messageBox::start() {
  root = PanelKit::child(this, node(), "root");
  shop_btn = PanelKit::child(this, node(), "root/gotoShop");
  close_btn1 = PanelKit::child(this, node(), "root/close");
  message = PanelKit::text(this, node(), "root/message");
  PanelKit::popIn(this, root.get());
  for (ed::Node* button : {shop_btn.get(), close_btn1.get()}) PanelKit::bindByName(this, button, "onClick");
  PanelKit::setText(message.get(), langChange::text1());
  PanelKit::setText(tipText.get(), langChange::text2());
}

void messageBox::onClick(ed::Node* node) {
  if (!node || closing_) return;
  PanelKit::buttonSound();
  // Only the shop button brings up the waiting notice; the close button goes straight to closing.
  if (node == shop_btn.get()) GameManager::GetInstance()->showWaiting(GameManager::kPurchaseWaitSeconds);
  // Set before the animation starts, since the buttons still exist while it runs.
  closing_ = true;
  PanelKit::closeAndDestroy(this, root.get(), PanelKit::kMessageCloseSeconds);
}
