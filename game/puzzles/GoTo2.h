#pragma once
// Passes on from a level-1 step: stores the next step of level 1 and, a moment later, passes to
// the level the template names.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class GoTo2 : public ed::Component {
  ED_COMPONENT(GoTo2)

 public:
  static void describe(ed::ClassBuilder<GoTo2>& c);
  static constexpr float kPassDelay = 0.3f;

  int level = 0;     // template: the level to pass to
  int nextStep = 0;  // template: the level-1 step to store

  void start() override;
};
