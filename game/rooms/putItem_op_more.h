/*
 * Declares a placement spot with two numbered sets of fields: those ending in 1 go with useItem1,
 * those ending in 2 with useItem2.
 */
#pragma once
// As putItem_op_3, for two items.
#include <string>

#include "game/rooms/putItemSpot.h"

class putItem_op_more : public putItemSpot {
  ED_COMPONENT(putItem_op_more)

 public:
  static void describe(ed::ClassBuilder<putItem_op_more>& c);

  std::string Overed_Dont_Open_guizi1, Overed_Open_guizi1, Overed_Dont_Open_guizi2, Overed_Open_guizi2;
  ed::Ref<ed::Node> CloseOpenOBJ1, CloseOpenOBJ2;
  std::string GuiziPath1, GuiziPath2;
  std::string useItem1, useItem2;

  void Click(ed::Node* node) override;
};
