/*
 * Extends the two-item spot to three by answering index 2 itself and leaving the rest to the base,
 * whose loops then run over three slots.
 */
#include "game/rooms/GetItem_op_more.h"

#include "engine/core/ClassBuilder.h"
#include "engine/log/Log.h"

using ed::Node;

void GetItem_op_more::describe(ed::ClassBuilder<GetItem_op_more>& c) {
  c.field("GetItemName3", &GetItem_op_more::GetItemName3).item()
      .field("dontDestoryItemByLoad3", &GetItem_op_more::dontDestoryItemByLoad3);
}
ED_REGISTER(GetItem_op_more, "GetItem_op");

GetItem_op::Slot GetItem_op_more::slot(int i) {
  if (i == 2) return {&item3, &showItemGet3, &GetItemName3, &dontDestoryItemByLoad3};
  return GetItem_op::slot(i);
}

void GetItem_op_more::hideAfterFinding() {
  // A count of 1 hides items 2 and 3, a count of 2 only item 3; other counts hide neither.
  if (itemCount == 2 || itemCount == 1)
    if (Node* third = item3.get()) third->setActive(false);
  if (itemCount == 1)
    if (Node* second = item2.get()) second->setActive(false);
  for (int i = 0; i < slotCount(); ++i)
    if (Node* picture = slot(i).picture->get()) picture->setActive(false);
}

void GetItem_op_more::logMissingCopy(const std::string& path) { ed::Log::info("请添加item物体--" + path); }

// Goes straight to the recipe, without switching on the node the base's heid opens first.
void GetItem_op_more::heid() { OtherCheck(); }
