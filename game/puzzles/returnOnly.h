#pragma once
// A close-up with nothing but a way back: "return" closes it for good.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class returnOnly : public ed::Component {
  ED_COMPONENT(returnOnly)

 public:
  static void describe(ed::ClassBuilder<returnOnly>& c);

  ed::Ref<ed::Node> return_btn;  // "return"

  void start() override;
  void Click(ed::Node* tr);
};
