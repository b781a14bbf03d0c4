#pragma once
// The rating request of level 2: go and rate the game, or close. Once the player was sent to
// rate, the rate button stays disabled.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class EvaluatePanel : public ed::Component {
  ED_COMPONENT(EvaluatePanel)

 public:
  ed::Ref<ed::Node> pj_btn, close_btn1, root;
  ed::Ref<ed::Text> contentText;

  static void describe(ed::ClassBuilder<EvaluatePanel>& c);

  void start() override;
  void onClick(ed::Node* node);

 private:
  bool closing_ = false;
};
