#pragma once
// A relay for level designers: a tap on this node calls "Click1" on its grandparent (the puzzle
// two levels up) with this node.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class btnClick : public ed::Component {
  ED_COMPONENT(btnClick)

 public:
  static void describe(ed::ClassBuilder<btnClick>& c);
  void awake() override;

  void relay(ed::Node* go);
};
