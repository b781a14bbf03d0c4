/*
 * Forwards a tap on its node to the game manager, which does the level loading.
 */
#include "game/core/startButton.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/core/GameManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

void startButton::describe(ed::ClassBuilder<startButton>& c) { c.handler("Click", &startButton::Click); }
ED_REGISTER(startButton, "");

void startButton::awake() {
  // The callback outlives this call, so it keeps a Ref and checks it before use.
  ed::Ref<startButton> self(this);
  NewEventInterface::AddOnEvent(node(), [self](ed::Node* go) {
    if (startButton* live = self.get()) live->Click(go);
  });
}

// Called for its side effect; the returned pointer is not needed here.
void startButton::start() { GameManager::GetInstance(); }

void startButton::Click(ed::Node*) {
  if (audioManager* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  GameManager* gm = GameManager::GetInstance();
  gm->loadLevel(gm->GetCurLevel());
}
