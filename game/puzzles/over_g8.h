#pragma once
// Opens the way on from scene 4 of the current level for good (hotspot 21), once, when it starts.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class over_g8 : public ed::Component {
  ED_COMPONENT(over_g8)

 public:
  static void describe(ed::ClassBuilder<over_g8>& c);
  void start() override;
};
