#pragma once
// "You have to get through the last level" with a way to unlock it in advance through the shop.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class messageBox : public ed::Component {
  ED_COMPONENT(messageBox)

 public:
  ed::Ref<ed::Node> shop_btn, close_btn1, root;
  ed::Ref<ed::Text> message;
  ed::Ref<ed::Text> tipText;  // template

  static void describe(ed::ClassBuilder<messageBox>& c);

  void start() override;
  void onClick(ed::Node* node);

 private:
  bool closing_ = false;
};
