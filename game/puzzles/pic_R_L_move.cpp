/*
 * Joins the overlay's template values to SlidingBars, which does the stepping. A tap reaches
 * Click1, which either closes the overlay or passes the node to a SlidingBars built for that one
 * call. What must last between taps therefore lives in this component's own members, reached
 * through the pointers bars() hands over.
 */
#include "game/puzzles/pic_R_L_move.h"

#include "game/puzzles/PuzzleOverlay.h"
#include "game/services/NewEventInterface.h"

using ed::Node;

void pic_R_L_move::describe(ed::ClassBuilder<pic_R_L_move>& c) {
  using P = pic_R_L_move;
  c.field("btnCount", &P::btnCount)
      .field("levelCount", &P::levelCount)
      .field("lock1", &P::lock1).field("lock2", &P::lock2).field("lock3", &P::lock3)
      .field("lock4", &P::lock4).field("lock5", &P::lock5)
      .field("targetPos1", &P::targetPos1).field("targetPos2", &P::targetPos2)
      .field("targetPos3", &P::targetPos3).field("targetPos4", &P::targetPos4)
      .field("ans1", &P::ans1).field("ans2", &P::ans2).field("ans3", &P::ans3)
      .field("ans4", &P::ans4).field("ans5", &P::ans5)
      .handler("Click1", &P::Click1);
}
ED_REGISTER(pic_R_L_move, "baseGuizi");

SlidingBars pic_R_L_move::bars() {
  return SlidingBars(*this, isOpen, SlidingBars::Axis::Across,
                     {{&item_btn1, &lock1, &up1, &ans1},
                      {&item_btn2, &lock2, &up2, &ans2},
                      {&item_btn3, &lock3, &up3, &ans3},
                      {&item_btn4, &lock4, &up4, &ans4},
                      {&item_btn5, &lock5, &up5, &ans5}},
                     {btnCount, levelCount, {targetPos1, targetPos2, targetPos3, targetPos4}});
}

void pic_R_L_move::onEnable() { PuzzleOverlay::show(*this); }

void pic_R_L_move::start() {
  baseGuizi::start();
  bars().setUp();
  Mask = node();
  mask2 = node()->find("Image");
  // The callbacks hold a Ref and check it on each tap, so a tap arriving after this component is
  // gone does nothing.
  ed::Ref<pic_R_L_move> self(this);
  auto close = [self](Node* tapped) {
    if (auto* live = self.get()) live->Click1(tapped);
  };
  NewEventInterface::AddOnEvent(node(), close);
  if (Node* picture = mask2.get()) NewEventInterface::AddOnEvent(picture, close);
}

void pic_R_L_move::Click1(Node* go) {
  if (!go) return;
  // The backdrop is tested first, so it never reaches step(); a tap on the picture does go on to
  // step().
  if (go == Mask.get()) return PuzzleOverlay::close(*this);
  bars().step(go);
}

void pic_R_L_move::changePassWord(Node* go, int numb) { bars().moveTo(go, numb); }
