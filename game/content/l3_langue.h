#pragma once
// Shows the child "cn", "jp" or "en" that matches the system language once, when it starts; the
// other children keep the state the template gives them.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class l3_langue : public ed::Component {
  ED_COMPONENT(l3_langue)

 public:
  void start() override;
};
