#pragma once
// A once-a-second ticker on the advert pictures of the menus; it has no visible effect.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class showADMoveImage : public ed::Component {
  ED_COMPONENT(showADMoveImage)

 public:
  float tick = 0;  // seconds since the last full second

  static void describe(ed::ClassBuilder<showADMoveImage>& c);

  void start() override;
  void update() override;
};
