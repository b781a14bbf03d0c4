/*
 * Turns a tap into a placement that depends on which of two items is used, by handing
 * placeByRecipe() a table with one row for each item.
 */
#include "game/rooms/putItem_op_more.h"

#include "engine/core/ClassBuilder.h"

using ed::Node;
using PM = putItem_op_more;

void putItem_op_more::describe(ed::ClassBuilder<putItem_op_more>& c) {
  c.field("Overed_Dont_Open_guizi1", &PM::Overed_Dont_Open_guizi1).hotspotsIn("CallObjName")
      .field("Overed_Open_guizi1", &PM::Overed_Open_guizi1).hotspotsIn("CallObjName")
      .field("Overed_Dont_Open_guizi2", &PM::Overed_Dont_Open_guizi2).hotspotsIn("CallObjName")
      .field("Overed_Open_guizi2", &PM::Overed_Open_guizi2).hotspotsIn("CallObjName")
      .field("CloseOpenOBJ1", &PM::CloseOpenOBJ1)
      .field("CloseOpenOBJ2", &PM::CloseOpenOBJ2)
      .field("GuiziPath1", &PM::GuiziPath1).nodeIn("CallObjName")
      .field("GuiziPath2", &PM::GuiziPath2).nodeIn("CallObjName")
      .field("useItem1", &PM::useItem1).item()
      .field("useItem2", &PM::useItem2).item();
}
ED_REGISTER(putItem_op_more, "putItemSpot");

// The table is rebuilt from the fields on each tap. A row runs: list not to open, list to open,
// object, path. Both lists are strings, so the compiler won't notice if they are swapped.
void putItem_op_more::Click(Node* tapped) {
  placeByRecipe(tapped, {{useItem1, {Overed_Dont_Open_guizi1, Overed_Open_guizi1, CloseOpenOBJ1, GuiziPath1}},
                        {useItem2, {Overed_Dont_Open_guizi2, Overed_Open_guizi2, CloseOpenOBJ2, GuiziPath2}}});
}
