#pragma once
// The relay for world objects: when the pointer pressed on this node is released, "Click1" is
// called on the grandparent with this node.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class btnClick_c : public ed::Component {
  ED_COMPONENT(btnClick_c)

 public:
  static void describe(ed::ClassBuilder<btnClick_c>& c);
  void awake() override;

  void relay(ed::Node* go);
};
