#pragma once
// The 3 × 3 lights overlay: a tap on a cell switches it and its orthogonal neighbours between lit
// ("dianLiangRoot/N" shown) and dark ("ximieRoot /N" shown); solved, and completing through the
// base's recipe, when every cell but the centre is lit and the centre is dark and the base's
// preconditions (isCheck, checkTrans1 …) hold. Every showing after
// the first starts all dark; a tap on the backdrop closes the overlay.
#include "engine/core/ClassBuilder.h"
#include "game/rooms/baseGuizi.h"

class change_color_9gge : public baseGuizi {
  ED_COMPONENT(change_color_9gge)

 public:
  static void describe(ed::ClassBuilder<change_color_9gge>& c);

  ed::Ref<ed::Node> LightRoot;    // child "dianLiangRoot": the lit pictures "1" … "9"
  ed::Ref<ed::Node> extinctRoot;  // child "ximieRoot " (with the trailing space): the dark ones
  ed::Ref<ed::Node> btn1, btn2, btn3, btn4, btn5, btn6, btn7, btn8, btn9;  // "btnRoot/1" … "btnRoot/9"
  ed::Ref<ed::Node> Mask;         // the overlay's own node
  bool isPass = false;
  bool isInit = false;

  void onEnable() override;
  void start() override;
  void Click(ed::Node* tr);
  void changeState(const std::string& str);
  void changeOther(int index);
  void check();
  void Click1(ed::Node* tr);

 private:
  ed::Ref<ed::Node>& button(int k);
  void allDark();
};
