#pragma once
// The plain tappable cabinet or switch: a tap on its "click" area opens it when its
// preconditions hold (the completion recipe follows 0.1 s later).
#include "game/rooms/baseGuizi.h"

class open_guizi : public baseGuizi {
  ED_COMPONENT(open_guizi)

 public:
  static void describe(ed::ClassBuilder<open_guizi>& c);

  ed::Ref<ed::Node> clickBtn;   // the child "click"
  bool heidByClickBtn = false;  // template: hide the click area once opened

  void start() override;
  void update() override {}  // no retry of the target: it is looked up when needed
  void Click(ed::Node* node);
  void openGuizi();
};
