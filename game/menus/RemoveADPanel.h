#pragma once
// The remove-ads offer (home screen and level 3): buy, or close. A buy tap starts one purchase
// and takes the offer away; its answer comes through the purchase flow.
#include <functional>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class RemoveADPanel : public ed::Component {
  ED_COMPONENT(RemoveADPanel)

 public:
  ed::Ref<ed::Node> btn_buy, btn_close;
  ed::Ref<ed::Text> text_title, text_buy;

  static void describe(ed::ClassBuilder<RemoveADPanel>& c);

  void start() override;
  void Click(ed::Node* node);

 private:
  // Shrinks the inner "GetGoldPanel" (and the buttons and title beside it) away, then AT_END.
  void shrink(std::function<void()> atEnd);
  bool closing_ = false;
};
