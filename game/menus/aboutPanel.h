/*
 * Declares a page component with one button, whose tap handler is registered by name.
 */
#pragma once
// The about page of the home screen.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
}

class aboutPanel : public ed::Component {
  ED_COMPONENT(aboutPanel)

 public:
  ed::Ref<ed::Node> close_btn, root;

  static void describe(ed::ClassBuilder<aboutPanel>& c);

  void start() override;
  void onClick(ed::Node* node);

 private:
  // Set by the first accepted close tap and never cleared.
  bool closing_ = false;
};
