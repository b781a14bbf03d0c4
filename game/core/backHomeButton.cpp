/*
 * Turns a tap on its node into a scene change, passing the destination through
 * GameManager::cur_level.
 */
#include "game/core/backHomeButton.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/core/GameManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

void backHomeButton::describe(ed::ClassBuilder<backHomeButton>& c) { c.handler("Click", &backHomeButton::Click); }
ED_REGISTER(backHomeButton, "");

void backHomeButton::awake() {
  // The tap callback holds a Ref, not a bare pointer, so it can check that the button still
  // exists.
  ed::Ref<backHomeButton> self(this);
  NewEventInterface::AddOnEvent(node(), [self](ed::Node* go) {
    if (backHomeButton* live = self.get()) live->Click(go);
  });
}

void backHomeButton::Click(ed::Node*) {
  if (audioManager* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  // Set before the load, because the loading scene reads it to choose where to go.
  GameManager::cur_level = GameManager::kHomeMarker;
  world().loadScene("loading");
}
