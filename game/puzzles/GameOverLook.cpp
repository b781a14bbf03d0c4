/*
 * Does its work once, in start(): the saved data is erased at once, before the timer's later
 * loadLevel().
 */
#include "game/puzzles/GameOverLook.h"

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameInfoDataManager.h"
#include "game/core/GameManager.h"
#include "game/services/timerManager.h"

void GameOverLook::describe(ed::ClassBuilder<GameOverLook>&) {}
ED_REGISTER(GameOverLook, "");

void GameOverLook::start() {
  GameInfoDataManager::GetInstance()->deleLevelData(kLevel);
  ed::Ref<GameOverLook> self(this);
  timerManager::GetInstance()->addTimer(this, kRestartDelay, [self](int, const std::any&) {
    // If this component has gone before the delay ends, the level is not loaded.
    if (self) GameManager::GetInstance()->loadLevel(kLevel);
  });
  world().prefs().setInt(kTalkDueKey, 1);
}
