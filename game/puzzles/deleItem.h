#pragma once
// A passing text: shown at full strength, it fades out over four seconds and is gone.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class deleItem : public ed::Component {
  ED_COMPONENT(deleItem)

 public:
  static void describe(ed::ClassBuilder<deleItem>& c);
  static constexpr float kFadeSeconds = 4;

  void start() override;
};
