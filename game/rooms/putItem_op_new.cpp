/*
 * Spends the selected item on a tapped spot and completes the spot in the same tap.
 */
#include "game/rooms/putItem_op_new.h"

#include "engine/core/ClassBuilder.h"
#include "game/rooms/WrongShake.h"

using ed::Node;

void putItem_op_new::describe(ed::ClassBuilder<putItem_op_new>& c) {
  c.field("useItems", &putItem_op_new::useItems).items();
}
ED_REGISTER(putItem_op_new, "putItemSpot");

void putItem_op_new::Click(Node* tapped) {
  if (isOver || !tapped || tapped != click_btn.get()) return;
  std::string name = selectedItem();
  if (name.empty()) return;
  if (useItems.find(name) == std::string::npos) {
    WrongShake::play(node());  // no event here, but the player is still told
    return;
  }
  // Asked after the item test, so a wrong item still shakes when canOperate() would refuse.
  if (!canOperate()) return;
  playTapSound();
  consume(name);
  callUseItem(name);
  storePlaced(name);
  completeNow();
}
