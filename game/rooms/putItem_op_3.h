#pragma once
// A placement spot that takes one of three items, each with a recipe of its own (hotspots to
// hide and show, an object and a cabinet look to show), and completes at once. Nothing of it is
// restored: after its panel is created anew it reacts again.
#include <string>

#include "game/rooms/putItemSpot.h"

class putItem_op_3 : public putItemSpot {
  ED_COMPONENT(putItem_op_3)

 public:
  static void describe(ed::ClassBuilder<putItem_op_3>& c);

  std::string Overed_Dont_Open_guizi1, Overed_Open_guizi1, Overed_Dont_Open_guizi2, Overed_Open_guizi2,
      Overed_Dont_Open_guizi3, Overed_Open_guizi3;
  ed::Ref<ed::Node> CloseOpenOBJ1, CloseOpenOBJ2, CloseOpenOBJ3;
  std::string GuiziPath1, GuiziPath2, GuiziPath3;
  std::string useItem1, useItem2, useItem3;

  void Click(ed::Node* node) override;
};
