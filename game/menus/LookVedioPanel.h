#pragma once
// Video-or-rate offer: watch a rewarded video, or rate the game; each can be done once.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class LookVedioPanel : public ed::Component {
  ED_COMPONENT(LookVedioPanel)

 public:
  ed::Ref<ed::Node> vedio_btn, pj_btn, close_btn1, root;
  ed::Ref<ed::Text> TitleText, contentText, contentText1, contentText2;

  static void describe(ed::ClassBuilder<LookVedioPanel>& c);

  void start() override;
  void onClick(ed::Node* node);

 private:
  bool closing_ = false;
};
