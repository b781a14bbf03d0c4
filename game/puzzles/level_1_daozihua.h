#pragma once
// The end of a level-1 step: a second after it starts, conversation 2 plays,
// its end shows the sibling animation "anim1" and tip 1, and four seconds after that the game
// goes home through the loading scene. level_1_daozihua1 and level_1_daozihua2 are the same with
// conversations 3 and 4 and the animations "anim2" and "anim3".
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class level_1_daozihua : public ed::Component {
  ED_COMPONENT(level_1_daozihua)

 public:
  static void describe(ed::ClassBuilder<level_1_daozihua>& c);
  static constexpr float kTalkDelay = 1;
  static constexpr float kHomeDelay = 4;

  level_1_daozihua() : level_1_daozihua(2, "anim1") {}

  void start() override;

 protected:
  level_1_daozihua(int talk, std::string anim) : talk_(talk), anim_(std::move(anim)) {}

 private:
  void talk();
  void talkOver();
  void goHome();

  int talk_;
  std::string anim_;
};
