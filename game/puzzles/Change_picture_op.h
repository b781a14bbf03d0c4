#pragma once
// Picture slots "1" … "7": each tap shows the slot's next picture (its children "1" … by number);
// solved when the first btnCount slots show their required pictures, and then completes through
// the base's recipe once its preconditions hold. An unsolved puzzle shown again starts over.
#include "engine/core/ClassBuilder.h"
#include "game/rooms/baseGuizi.h"

class Change_picture_op : public baseGuizi {
  ED_COMPONENT(Change_picture_op)

 public:
  static void describe(ed::ClassBuilder<Change_picture_op>& c);

  ed::Ref<ed::Node> item_btn1, item_btn2, item_btn3, item_btn4, item_btn5, item_btn6, item_btn7;
  int btnCount = 0;  // slots that must match (1 … 7)
  int MAXImage = 1;  // pictures per slot
  int start1 = 1, start2 = 1, start3 = 1, start4 = 1, start5 = 1, start6 = 1, start7 = 1;
  int a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0, a6 = 0, a7 = 0;  // required pictures
  bool isOpen = false;
  bool isInit = false;
  int lock1 = 1, lock2 = 1, lock3 = 1, lock4 = 1, lock5 = 1, lock6 = 1, lock7 = 1;  // pictures shown

  void onEnable() override;
  void start() override;
  void init();
  void Click1(ed::Node* tr);
  void changePassWord(ed::Node* go, int numb, bool init);
  void success();

 private:
  static constexpr int kSlots = 7;
  ed::Ref<ed::Node>& slot(int k);
  int& lock(int k);
  int startPicture(int k) const;
  int answer(int k) const;
  void copyStarts();
  bool solved();
};
