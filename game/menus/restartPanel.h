#pragma once
// Offered by the start button once the whole game is finished: erase all progress and start
// from level 1, or go back to the home screen.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class restartPanel : public ed::Component {
  ED_COMPONENT(restartPanel)

 public:
  ed::Ref<ed::Node> close_btn, root, cancel_btn, YES_btn;
  ed::Ref<ed::Text> te1, te2;

  static void describe(ed::ClassBuilder<restartPanel>& c);

  void start() override;
  void Click(ed::Node* node);

 private:
  bool closing_ = false;  // taps during the closing animation change nothing any more
};
