#pragma once
// A level-1 pickup spot with two looks: "mask1" once the entry "fire" is 1, else "mask"; its
// first item is taken at once when AotoGetItem1 is set.
#include "game/rooms/GetItem_op.h"

class GetItem_op_L1_1 : public GetItem_op {
  ED_COMPONENT(GetItem_op_L1_1)

 public:
  static void describe(ed::ClassBuilder<GetItem_op_L1_1>&) {}

  void start() override;

 protected:
  void hideAfterFinding() override;
  void startAutomaticTaking() override;
};
