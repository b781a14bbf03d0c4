#pragma once
// Introduction pages: five pages of text turned with previous and next.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class JSPanel : public ed::Component {
  ED_COMPONENT(JSPanel)

 public:
  static constexpr int kPageTextOffset = 5;  // page n shows other-text n + 5 (texts 6 … 10)

  ed::Ref<ed::Node> Last_btn, Next_btn, close_btn1, root;
  ed::Ref<ed::Text> TitleText, contentText;
  int pageCount = 5;
  int nowPage = 1;

  static void describe(ed::ClassBuilder<JSPanel>& c);

  void start() override;
  void onClick(ed::Node* node);

 private:
  void showPage();
  bool closing_ = false;
};
