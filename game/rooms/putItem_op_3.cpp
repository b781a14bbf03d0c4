/*
 * Describes three items with one recipe each and leaves the work to the shared placement code. A
 * tap passes from Click to placeByRecipe, which picks the recipe whose item is selected; the
 * chosen recipe alone is applied, and the spot then takes no further item.
 */
#include "game/rooms/putItem_op_3.h"

#include "engine/core/ClassBuilder.h"

using ed::Node;
using P3 = putItem_op_3;

void putItem_op_3::describe(ed::ClassBuilder<putItem_op_3>& c) {
  c.field("Overed_Dont_Open_guizi1", &P3::Overed_Dont_Open_guizi1).hotspotsIn("CallObjName")
      .field("Overed_Open_guizi1", &P3::Overed_Open_guizi1).hotspotsIn("CallObjName")
      .field("Overed_Dont_Open_guizi2", &P3::Overed_Dont_Open_guizi2).hotspotsIn("CallObjName")
      .field("Overed_Open_guizi2", &P3::Overed_Open_guizi2).hotspotsIn("CallObjName")
      .field("Overed_Dont_Open_guizi3", &P3::Overed_Dont_Open_guizi3).hotspotsIn("CallObjName")
      .field("Overed_Open_guizi3", &P3::Overed_Open_guizi3).hotspotsIn("CallObjName")
      .field("CloseOpenOBJ1", &P3::CloseOpenOBJ1)
      .field("CloseOpenOBJ2", &P3::CloseOpenOBJ2)
      .field("CloseOpenOBJ3", &P3::CloseOpenOBJ3)
      .field("GuiziPath1", &P3::GuiziPath1).nodeIn("CallObjName")
      .field("GuiziPath2", &P3::GuiziPath2).nodeIn("CallObjName")
      .field("GuiziPath3", &P3::GuiziPath3).nodeIn("CallObjName")
      .field("useItem1", &P3::useItem1).item()
      .field("useItem2", &P3::useItem2).item()
      .field("useItem3", &P3::useItem3).item();
}
ED_REGISTER(putItem_op_3, "putItemSpot");

void putItem_op_3::Click(Node* tapped) {
  // The recipes refer to the strings of this component without copying them, so the list is built
  // for the one call. If the selected name equals useItem2, the second row hides and shows its
  // hotspots, shows CloseOpenOBJ2 and uses GuiziPath2.
  placeByRecipe(tapped, {{useItem1, {Overed_Dont_Open_guizi1, Overed_Open_guizi1, CloseOpenOBJ1, GuiziPath1}},
                        {useItem2, {Overed_Dont_Open_guizi2, Overed_Open_guizi2, CloseOpenOBJ2, GuiziPath2}},
                        {useItem3, {Overed_Dont_Open_guizi3, Overed_Open_guizi3, CloseOpenOBJ3, GuiziPath3}}});
}
