#pragma once
// Stores the stage level 1 has reached, so that the next entry into the level opens that stage's
// room (level1StageRoom) and its hint set. Placed on what a stage's end shows once its
// conversation is over, before the game goes home.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class SetLevel1Step : public ed::Component {
  ED_COMPONENT(SetLevel1Step)

 public:
  static void describe(ed::ClassBuilder<SetLevel1Step>& c);

  int step = 0;  // template: the level-1 stage to store (1 … 3)

  void start() override;
};
