#pragma once
// A plain way back from the game scene: a tap marks the return home (`cur_level` = 122) and goes
// through the loading scene, which then opens "home". Nothing is stored.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class backHomeButton : public ed::Component {
  ED_COMPONENT(backHomeButton)

 public:
  static void describe(ed::ClassBuilder<backHomeButton>& c);
  void awake() override;

  void Click(ed::Node* go);
};
