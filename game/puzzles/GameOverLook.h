#pragma once
// Level 7 lost: its saved rooms are erased, the level-7 conversation is marked as due, and two
// seconds later level 7 starts again from the beginning.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class GameOverLook : public ed::Component {
  ED_COMPONENT(GameOverLook)

 public:
  static void describe(ed::ClassBuilder<GameOverLook>& c);
  static constexpr int kLevel = 7;
  static constexpr float kRestartDelay = 2;
  static inline const std::string kTalkDueKey = "lookGS";

  void start() override;
};
