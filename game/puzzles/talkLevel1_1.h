#pragma once
// The opening of level 1, once per installation: conversation 1, then the animation on the child
// "anim", which switches itself off when its state "zengyang" has played through.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/ui/Animator.h"

class talkLevel1_1 : public ed::Component {
  ED_COMPONENT(talkLevel1_1)

 public:
  static void describe(ed::ClassBuilder<talkLevel1_1>& c);
  static inline const std::string kShownKey = "level1_1";

  ed::Ref<ed::Animator> animator;  // the animation player of the child "anim"

  void start() override;
  void update() override;

 private:
  ed::Ref<ed::Node> anim_;
};
