#pragma once
// An overlay of five bars "op/1" … "op/5" that slide left and right: each tap moves a bar to its
// next stop, back and forth between the first and the last; solved when the first btnCount bars
// stand at their required stops. Completes through the base's recipe without asking for
// preconditions. A tap on the backdrop (the overlay's own node) closes it; the picture "Image"
// catches taps so they do not close it.
#include "engine/core/ClassBuilder.h"
#include "game/puzzles/SlidingBars.h"
#include "game/rooms/baseGuizi.h"

class pic_R_L_move : public baseGuizi {
  ED_COMPONENT(pic_R_L_move)

 public:
  static void describe(ed::ClassBuilder<pic_R_L_move>& c);

  ed::Ref<ed::Node> item_btn1, item_btn2, item_btn3, item_btn4, item_btn5;  // the bars "op/1" … "op/5"
  ed::Ref<ed::Node> Mask;   // the overlay's own node
  ed::Ref<ed::Node> mask2;  // child "Image"
  int btnCount = 0;    // bars that must match (1 … 5)
  int levelCount = 4;  // stops of every bar
  int lock1 = 0, lock2 = 0, lock3 = 0, lock4 = 0, lock5 = 0;  // current (template: start) stops
  float targetPos1 = 0, targetPos2 = 0, targetPos3 = 0, targetPos4 = 0;  // local x of stops 0 … 3
  int ans1 = 0, ans2 = 0, ans3 = 0, ans4 = 0, ans5 = 0;  // required stops
  bool isOpen = false;
  bool up1 = false, up2 = false, up3 = false, up4 = false, up5 = false;  // on the way back

  void onEnable() override;
  void start() override;
  // A bar (bound by name) steps; the backdrop (bound by callback) closes the overlay.
  void Click1(ed::Node* go);
  void changePassWord(ed::Node* go, int numb);

 private:
  SlidingBars bars();
};
