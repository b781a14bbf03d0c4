#pragma once
// A level-2 view whose way on (hotspot 21) opens once "scene2" has completion flag 3: each time it
// is shown it then sets its own panel's flag 21 and shows hotspot 21 for good.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class L2_openDoor : public ed::Component {
  ED_COMPONENT(L2_openDoor)

 public:
  static void describe(ed::ClassBuilder<L2_openDoor>& c);

  ed::Ref<ed::Node> CallObj;  // "scene2", remembered after the first look-up

  void onEnable() override;
};
