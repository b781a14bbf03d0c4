/*
 * Displays a title and a message until OK is tapped. The work is split by time: awake() finds the
 * nodes, showMessage() fills the texts, and start() animates and binds using what awake() found.
 */
#include "game/menus/messageShow.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/menus/PanelKit.h"

void messageShow::describe(ed::ClassBuilder<messageShow>& c) { c.handler("onClick", &messageShow::onClick); }
ED_REGISTER(messageShow, "");

void messageShow::awake() {
  root = PanelKit::child(this, node(), "root");
  close_btn1 = PanelKit::child(this, node(), "root/ok");
  Tatilmessage = PanelKit::text(this, node(), "root/message1");
  messageText = PanelKit::text(this, node(), "root/message");
}

void messageShow::start() {
  PanelKit::popIn(this, root.get());
  PanelKit::bindByName(this, close_btn1.get(), "onClick");
}

void messageShow::showMessage(const std::string& tatil, const std::string& message) {
  PanelKit::setText(Tatilmessage.get(), tatil);
  PanelKit::setText(messageText.get(), message);
}

void messageShow::onClick(ed::Node* node) {
  if (!node || closing_) return;
  PanelKit::buttonSound();
  // Further taps during the closing animation would otherwise start a second close.
  closing_ = true;
  PanelKit::closeAndDestroy(this, root.get(), PanelKit::kMessageCloseSeconds);
}
