#pragma once
// The end of another level-1 step: as level_1_daozihua, with conversation 4 and the animation
// "anim3".
#include "engine/core/ClassBuilder.h"
#include "game/puzzles/level_1_daozihua.h"

class level_1_daozihua2 : public level_1_daozihua {
  ED_COMPONENT(level_1_daozihua2)

 public:
  static void describe(ed::ClassBuilder<level_1_daozihua2>& c);
  level_1_daozihua2() : level_1_daozihua(4, "anim3") {}
};
