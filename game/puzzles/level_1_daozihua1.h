#pragma once
// The end of another level-1 step: as level_1_daozihua, with conversation 3 and the animation
// "anim2".
#include "engine/core/ClassBuilder.h"
#include "game/puzzles/level_1_daozihua.h"

class level_1_daozihua1 : public level_1_daozihua {
  ED_COMPONENT(level_1_daozihua1)

 public:
  static void describe(ed::ClassBuilder<level_1_daozihua1>& c);
  level_1_daozihua1() : level_1_daozihua(3, "anim2") {}
};
