/*
 * Accepts a set of items, each shown by the child of itemRoot that bears its name. start shows the
 * stored ones again; a tap goes from Click through accepts to place, which leaves showing, storing
 * and consuming to showPlaced and hands it checkIsOk as the test for completion.
 */
#include "game/rooms/putItem_op.h"

#include "engine/core/ClassBuilder.h"
#include "engine/log/Log.h"
#include "game/core/GameInfoDataManager.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/NameList.h"
#include "game/rooms/scenePanel_common.h"

using ed::Node;

void putItem_op::describe(ed::ClassBuilder<putItem_op>& c) {
  c.field("useItems", &putItem_op::useItems).items().field("animPut", &putItem_op::animPut);
}
ED_REGISTER(putItem_op, "putItemSpot");

void putItem_op::start() {
  itemRoot = node()->find("itemRoot");
  putItemSpot::start();
  if (!CallObj) {
    ed::Log::warning("请添加场景");
    return;
  }
  showPlacedEarlier();
}

void putItem_op::showPlacedEarlier() {
  scenePanel_common* panel = targetPanel();
  if (!panel) return;
  auto* store = GameInfoDataManager::GetInstance();
  // Name and scene are the same pair storePlaced writes, so an item stored for another scene stays
  // hidden here.
  for (const std::string& name : NameList::split(useItems))
    if (store->GetPutItemState(name, panel->Cur_scene))
      if (Node* shown = childNamed(itemRoot.get(), name)) shown->setActive(true);
}

void putItem_op::Click(Node* tapped) {
  if (isOver || !tapped || tapped != click_btn.get()) return;
  std::string name = selectedItem();
  if (accepts(name, useItems)) place(name);
}

void putItem_op::place(const std::string& name) {
  Node* shown = childNamed(itemRoot.get(), name);
  if (!shown) {
    // Accepted but with nothing to show it by: keeping the item beats swallowing it.
    ed::Log::warning("请添加放置物体--" + name);
    return;
  }
  showPlaced(name, shown, animPut, [this] { return checkIsOk(); });
}

bool putItem_op::checkIsOk() {
  if (!itemRoot) return false;
  // The children decide, not useItems: with three children and two shown the answer is false, and
  // one never shown keeps the spot incomplete.
  for (Node* child : itemRoot->children())
    if (!child->activeSelf()) return false;
  return true;
}
