#pragma once
// A message with a title and an OK button, opened by the game manager's showMessage (one at a
// time), e.g. "the advert is not ready" or a failed purchase.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class messageShow : public ed::Component {
  ED_COMPONENT(messageShow)

 public:
  ed::Ref<ed::Node> close_btn1, root;
  ed::Ref<ed::Text> Tatilmessage, messageText;

  static void describe(ed::ClassBuilder<messageShow>& c);

  // Nodes are found when the panel is created, so showMessage works right after opening it.
  void awake() override;
  void start() override;
  void showMessage(const std::string& tatil, const std::string& message);
  void onClick(ed::Node* node);

 private:
  bool closing_ = false;
};
