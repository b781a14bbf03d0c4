#pragma once
// A level-3 view that shows its child "dontLook" once "scene1" has completion flag 11 (checked each
// time the view is shown).
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class L3_s4_manager : public ed::Component {
  ED_COMPONENT(L3_s4_manager)

 public:
  static void describe(ed::ClassBuilder<L3_s4_manager>& c);
  void onEnable() override;
};
