#pragma once
// A level-3 view whose child "mask" goes once "scene1" has completion flag 3 (checked each time
// the view is shown); its child "seen", if it has one, is shown with what the mask hid, so that
// what is on it (an OverScene reporting the sight) starts only once there is something to see.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class L3_guishouHeid : public ed::Component {
  ED_COMPONENT(L3_guishouHeid)

 public:
  static void describe(ed::ClassBuilder<L3_guishouHeid>& c);

  ed::Ref<ed::Node> CallObj;  // "scene1", remembered after the first look-up

  void onEnable() override;
};
