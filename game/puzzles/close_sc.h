#pragma once
// A small pop-up that grows in each time it is shown; its "close" shrinks it away and hides it.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class close_sc : public ed::Component {
  ED_COMPONENT(close_sc)

 public:
  static void describe(ed::ClassBuilder<close_sc>& c);
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.2f;

  ed::Ref<ed::Node> heid_btn;  // "close"

  void onEnable() override;
  void start() override;
  void Click(ed::Node* tr);
};
