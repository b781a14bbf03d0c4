#pragma once
// The calculator keypad: every key (two levels below, with a btnClick relay calling Click1 here)
// appends its node name to the display "InputText". Once the display is as long as Answerstr it
// is compared: the code completes through the base's recipe when the preconditions hold; anything
// else clears the display for a new try. "ReSetBtn" clears it too, and so does every showing.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "game/rooms/baseGuizi.h"

class jisuanqiPassWord : public baseGuizi {
  ED_COMPONENT(jisuanqiPassWord)

 public:
  static void describe(ed::ClassBuilder<jisuanqiPassWord>& c);

  std::string Answerstr;       // template: the code
  std::string cur_numb;        // keyed so far
  ed::Ref<ed::Text> showText;  // the display, child "InputText"
  ed::Ref<ed::Node> ReSetBtn;  // the clear key, child "ReSetBtn"
  bool isOver = false;

  void onEnable() override;
  void start() override;
  void init();
  void Click1(ed::Node* go);
  void Click(ed::Node* tr);
  void addNumb(const std::string& numb);
  void check();
};
