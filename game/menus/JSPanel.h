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
  // The pages have rows of their own (title 20, page n text 20 + n), apart from the restart
  // panel's and the rating texts that share the low ids.
  static constexpr int kTitleTextID = 20;
  static constexpr int kPageTextOffset = 20;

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
