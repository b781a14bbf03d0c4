/*
 * Plays the chime through audioManager, or nothing without one.
 */
#include "game/puzzles/SolvedChime.h"

#include "game/services/audioManager.h"

void SolvedChime::play() {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect(kSound);
}
