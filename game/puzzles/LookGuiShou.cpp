/*
 * Treats a preference as a one-shot request: start() shows the talk only when the value is 1, then
 * writes 0 so that the next start stays silent.
 */
#include "game/puzzles/LookGuiShou.h"

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameManager.h"
#include "game/puzzles/GameOverLook.h"

void LookGuiShou::describe(ed::ClassBuilder<LookGuiShou>&) {}
ED_REGISTER(LookGuiShou, "");

void LookGuiShou::start() {
  if (world().prefs().getInt(GameOverLook::kTalkDueKey, 0) != 1) return;
  GameManager::GetInstance()->showTalk(kTalk);
  world().prefs().setInt(GameOverLook::kTalkDueKey, 0);
}
