/*
 * Puts four bars on the SlidingBars logic along the vertical axis. start() prepares them after the
 * base has started, and each later tap or direct move goes through a fresh SlidingBars from
 * bars().
 */
#include "game/puzzles/pic_UP_Down_move.h"

using ed::Node;

void pic_UP_Down_move::describe(ed::ClassBuilder<pic_UP_Down_move>& c) {
  using P = pic_UP_Down_move;
  c.field("btnCount", &P::btnCount)
      .field("levelCount", &P::levelCount)
      .field("lock1", &P::lock1).field("lock2", &P::lock2).field("lock3", &P::lock3).field("lock4", &P::lock4)
      .field("targetPos1", &P::targetPos1).field("targetPos2", &P::targetPos2)
      .field("targetPos3", &P::targetPos3).field("targetPos4", &P::targetPos4)
      .field("ans1", &P::ans1).field("ans2", &P::ans2).field("ans3", &P::ans3).field("ans4", &P::ans4)
      .handler("Click1", &P::Click1);
}
ED_REGISTER(pic_UP_Down_move, "baseGuizi");

// Each row ties one bar to its current stop, direction flag and required stop by address, so these
// outlive the temporary object. The targetPos values are passed as they stand at the moment of the
// call.
SlidingBars pic_UP_Down_move::bars() {
  return SlidingBars(*this, isOpen, SlidingBars::Axis::UpDown,
                     {{&item_btn1, &lock1, &up1, &ans1},
                      {&item_btn2, &lock2, &up2, &ans2},
                      {&item_btn3, &lock3, &up3, &ans3},
                      {&item_btn4, &lock4, &up4, &ans4}},
                     {btnCount, levelCount, {targetPos1, targetPos2, targetPos3, targetPos4}});
}

void pic_UP_Down_move::start() {
  baseGuizi::start();
  bars().setUp();
}

void pic_UP_Down_move::Click1(Node* go) { bars().step(go); }

void pic_UP_Down_move::changePassWord(Node* go, int numb) { bars().moveTo(go, numb); }
