#pragma once
// Rotating pieces "1" … "6" of a picture: each tap turns a piece one step of jiaodu degrees; the
// puzzle is solved when the first btnCount pieces stand at their required steps, and then
// completes through the base's recipe once its preconditions hold. With showWholeSeconds set, the
// finished picture stays on screen that long first, its last piece settled, so the player sees
// what they put together before it opens anything; a child "flash" (an image, clear in the
// template) brightens and fades over the pieces meanwhile.
#include "engine/core/ClassBuilder.h"
#include "game/rooms/baseGuizi.h"

class pic_ro : public baseGuizi {
  ED_COMPONENT(pic_ro)

 public:
  static void describe(ed::ClassBuilder<pic_ro>& c);

  int btnCount = 0;  // pieces that must match (1 … 6)
  ed::Ref<ed::Node> btn1, btn2, btn3, btn4, btn5, btn6;
  int star1 = 0, star2 = 0, star3 = 0, star4 = 0, star5 = 0, star6 = 0;  // current (template: start) steps
  int a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0;                    // required steps
  bool isOver = false;
  float jiaodu = 90;  // degrees of one step; the sign gives the direction
  float showWholeSeconds = 0;  // the finished picture's time on screen before completing; 0: at once

  void start() override;
  void init();
  void Click(ed::Node* tr);
  bool check();
  void success();
  void showWhole();

 private:
  static constexpr int kPieces = 6;
  ed::Ref<ed::Node>& piece(int k);
  int& step(int k);
  int required(int k) const;
};
