#pragma once
// A placement spot that takes any item named in useItems and completes at once; it shows
// nothing itself and raises no event for a wrong tap.
#include <string>

#include "game/rooms/putItemSpot.h"

class putItem_op_new : public putItemSpot {
  ED_COMPONENT(putItem_op_new)

 public:
  static void describe(ed::ClassBuilder<putItem_op_new>& c);

  std::string useItems;

  void Click(ed::Node* node) override;
};
