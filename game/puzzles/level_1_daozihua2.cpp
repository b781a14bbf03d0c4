/*
 * Registers this variant likewise; only its constructor arguments set it apart.
 */
#include "game/puzzles/level_1_daozihua2.h"

void level_1_daozihua2::describe(ed::ClassBuilder<level_1_daozihua2>&) {}
ED_REGISTER(level_1_daozihua2, "level_1_daozihua");
