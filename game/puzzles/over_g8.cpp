/*
 * Makes a single call at start and keeps no state itself.
 */
#include "game/puzzles/over_g8.h"

#include "game/core/GameInfoDataManager.h"

void over_g8::describe(ed::ClassBuilder<over_g8>&) {}
ED_REGISTER(over_g8, "");

void over_g8::start() { GameInfoDataManager::GetInstance()->addCanOpenName("21", 4); }
