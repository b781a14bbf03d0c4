#pragma once
// The level-7 conversation after a lost try: plays once when it is due (GameOverLook marks it).
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class LookGuiShou : public ed::Component {
  ED_COMPONENT(LookGuiShou)

 public:
  static void describe(ed::ClassBuilder<LookGuiShou>& c);
  static constexpr int kTalk = 5;

  void start() override;
};
