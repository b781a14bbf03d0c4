#pragma once
// A placement spot that shows each placed item under its "itemRoot" and is complete once every
// child there is shown. It shows the items placed earlier again when it is created.
#include <string>

#include "game/rooms/putItemSpot.h"

class putItem_op : public putItemSpot {
  ED_COMPONENT(putItem_op)

 public:
  static void describe(ed::ClassBuilder<putItem_op>& c);

  ed::Ref<ed::Node> itemRoot;  // "itemRoot": the shown items, one child per accepted item
  std::string useItems;        // accepted names (a substring test on this text)
  bool animPut = false;        // the placed item pops in and completion waits 0.5 s

  void start() override;
  void Click(ed::Node* node) override;
  bool checkIsOk();

 private:
  void showPlacedEarlier();
  void place(const std::string& name);
};
