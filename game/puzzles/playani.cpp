/*
 * Starts a timer and, when asked, a sound, then completes through onOpen() when the timer fires.
 */
#include "game/puzzles/playani.h"

#include "game/services/audioManager.h"
#include "game/services/timerManager.h"

void playani::describe(ed::ClassBuilder<playani>& c) {
  c.field("time", &playani::time).field("hasVoide", &playani::hasVoide).field("voideName", &playani::voideName).resource("sound", "music/");
}
ED_REGISTER(playani, "baseGuizi");

void playani::start() {
  baseGuizi::start();
  ed::Ref<playani> self(this);
  timerManager::GetInstance()->addTimer(this, time, [self](int, const std::any&) {
    // The component may be gone by the time the timer fires; then nothing completes.
    if (auto* live = self.get()) live->onOpen();
  });
  if (hasVoide)
    if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/" + voideName);
}
