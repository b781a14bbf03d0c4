#pragma once
// The end of a scene: completes as soon as it is created, so its recipe runs 0.1 s after its
// panel is shown for the first time.
#include "game/rooms/baseGuizi.h"

class OverScene : public baseGuizi {
  ED_COMPONENT(OverScene)

 public:
  static void describe(ed::ClassBuilder<OverScene>&) {}
  void start() override;
};
