#pragma once
// The story's ending, drawn: the front door open on the garden at dawn, the keeper asleep in his
// chair by it, Mochi at his feet. It fades in from black, plays the ending conversation over the
// picture, then Mochi walks out into the garden, "The End" comes up with a button to go on, and
// a tap on it runs `onFinished` and takes the picture away.
#include <functional>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
}

class endingPanel : public ed::Component {
  ED_COMPONENT(endingPanel)

 public:
  static constexpr float kFadeSeconds = 1.5f;
  static constexpr float kWalkSeconds = 2.5f;

  static void describe(ed::ClassBuilder<endingPanel>& c);

  int talkID = 20;  // the dialogue table's ending conversation
  std::function<void()> onFinished;

  void start() override;
  void talkEnded();
  void Click(ed::Node* node);

 private:
  ed::Ref<ed::Node> fade_, cat_, caption_, continue_;
  bool finished_ = false;
};
