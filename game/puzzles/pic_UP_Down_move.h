#pragma once
// Four bars "op/1" … "op/4" that slide up and down: each tap moves a bar to its next stop, back
// and forth between the first and the last; solved when the first btnCount bars stand at their
// required stops. Completes through the base's recipe without asking for preconditions.
#include "engine/core/ClassBuilder.h"
#include "game/puzzles/SlidingBars.h"
#include "game/rooms/baseGuizi.h"

class pic_UP_Down_move : public baseGuizi {
  ED_COMPONENT(pic_UP_Down_move)

 public:
  static void describe(ed::ClassBuilder<pic_UP_Down_move>& c);

  ed::Ref<ed::Node> item_btn1, item_btn2, item_btn3, item_btn4;  // the bars "op/1" … "op/4"
  int btnCount = 0;    // bars that must match (1 … 4)
  int levelCount = 4;  // stops of every bar
  int lock1 = 0, lock2 = 0, lock3 = 0, lock4 = 0;  // current (template: start) stop of each bar
  float targetPos1 = 0, targetPos2 = 0, targetPos3 = 0, targetPos4 = 0;  // local y of stops 0 … 3
  int ans1 = 0, ans2 = 0, ans3 = 0, ans4 = 0;  // required stops
  bool isOpen = false;
  bool up1 = false, up2 = false, up3 = false, up4 = false;  // the bar is on its way back

  void start() override;
  void Click1(ed::Node* go);
  void changePassWord(ed::Node* go, int numb);

 private:
  SlidingBars bars();
};
