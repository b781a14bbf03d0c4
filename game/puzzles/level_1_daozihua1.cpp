/*
 * Registers the variant under its base, whose start runs the whole ending.
 */
#include "game/puzzles/level_1_daozihua1.h"

void level_1_daozihua1::describe(ed::ClassBuilder<level_1_daozihua1>&) {}
ED_REGISTER(level_1_daozihua1, "level_1_daozihua");
