/*
 * Sets up the spot with its own start, which repeats the base's steps and adds the choice of look
 * from the entry "fire" before the slide.
 */
#include "game/rooms/GetItem_op_L1_1.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"

using ed::Node;

ED_REGISTER(GetItem_op_L1_1, "GetItem_op");

void GetItem_op_L1_1::start() {
  // Calls baseGuizi directly; GetItem_op::start would run the same steps a second time.
  baseGuizi::start();
  findItems();
  hideAfterFinding();
  bindItems();
  const char* look = world().prefs().getInt("fire", 0) == 1 ? "mask1" : "mask";
  if (Node* shown = node()->find(look)) shown->setActive(true);
  slideOut();
  showItemsNotTaken();
  startAutomaticTaking();
}

// The item count is not looked at here: only the flying pictures start hidden.
void GetItem_op_L1_1::hideAfterFinding() {
  for (int i = 0; i < slotCount(); ++i)
    if (Node* picture = slot(i).picture->get()) picture->setActive(false);
}

void GetItem_op_L1_1::startAutomaticTaking() {
  // No timer here: the item is taken before start returns.
  if (AotoGetItem1 && !alreadyTaken(GetItemName1)) Click(item1.get());
}
