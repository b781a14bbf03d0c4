/*
 * Finds the "return" child at start and routes its tap to Click, which plays the button sound and
 * asks PanelManager to go back.
 */
#include "game/puzzles/returnOnly.h"

#include "game/services/NewEventInterface.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"

using ed::Node;

void returnOnly::describe(ed::ClassBuilder<returnOnly>&) {}
ED_REGISTER(returnOnly, "");

void returnOnly::start() {
  return_btn = node()->find("return");
  ed::Ref<returnOnly> self(this);
  if (Node* back = return_btn.get())
    NewEventInterface::AddOnEvent(back, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    });
}

void returnOnly::Click(Node* tr) {
  // Any node but the button found in start() is ignored, before a sound plays.
  if (!tr || tr != return_btn.get()) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  PanelManager::GetInstance()->lastPanel(true);
}
