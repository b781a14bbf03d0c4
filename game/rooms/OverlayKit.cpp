/*
 * Slides the inventory bar and the settings drawers, fills and unmarks item slots, and takes items
 * out of the saved inventory. Everything is static and keeps no state: the caller passes the
 * nodes, and the bar's own active flag decides which way it slides. Button changes that must wait
 * for a slide sit in its completion callback.
 */
#include "game/rooms/OverlayKit.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameInfoDataManager.h"
#include "game/rooms/uiManager.h"

using ed::Node;
using NodeRef = ed::Ref<Node>;

namespace {

void show(const NodeRef& node, bool shown) {
  if (Node* n = node.get()) n->setActive(shown);
}

}  // namespace

void OverlayKit::toggleBar(ed::Component& owner, const Bar& nodes) {
  Node* bar = nodes.bar.get();
  if (!bar) return;
  auto& tweens = owner.world().tweens();
  // The bar stays active until its slide out has ended, so it remains visible for the whole 131
  // units from 524 to 655.
  if (bar->activeSelf()) {
    show(nodes.huiqu, false);
    tweens.moveX(bar, kBarHiddenX, kBarMoveSeconds).setOwner(&owner).onComplete([nodes] {
      show(nodes.bar, false);
      show(nodes.beibao, true);
      show(nodes.openBeibao, false);
    });
  } else {
    // Activated before the slide, or the movement into view would not be seen.
    bar->setActive(true);
    show(nodes.beibao, false);
    show(nodes.openBeibao, true);
    tweens.moveX(bar, kBarShownX, kBarMoveSeconds).setOwner(&owner).onComplete([nodes] { show(nodes.huiqu, true); });
  }
}

void OverlayKit::closeDrawers(ed::Component& owner, const NodeRef& drawer, const NodeRef& drawer2,
                              const NodeRef& settingButton) {
  auto& tweens = owner.world().tweens();
  if (Node* d = drawer.get())
    tweens.moveX(d, kDrawerClosedX, kDrawerMoveSeconds).setOwner(&owner).onComplete([settingButton] {
      show(settingButton, true);
    });
  if (Node* d = drawer2.get()) tweens.moveY(d, kDrawer2ClosedY, kDrawerMoveSeconds);
}

void OverlayKit::fillSlot(Node* slot, const std::string& itemName, callBC onTap) {
  bool found = false;
  std::string picture = uiManager::itemPicture(itemName, found);
  if (!found) ed::Log::info("没有找到资源,已经加载默认图标，请检查！！！" + itemName);
  slot->setName(itemName);
  Node* daoju = slot->find("daoju");
  if (auto* image = daoju ? daoju->getComponent<ed::Image>() : nullptr) image->setSprite(picture);
  NewEventInterface::AddOnEvent(slot, std::move(onTap), "ButtononClick");
  if (daoju) daoju->setActive(true);
}

void OverlayKit::clearMarks(Node* content) {
  if (!content) return;
  for (Node* slot : content->children())
    if (Node* mark = slot->find("Image_jihuo")) mark->setActive(false);
}

void OverlayKit::removeFromStore(const std::string& itemName) {
  auto* store = GameInfoDataManager::GetInstance();
  // The second list is asked only when the first answers false, so one call takes the item from at
  // most one list.
  if (store->useInventory(itemName) || store->useDontDestoryInventory(itemName)) return;
  ed::Log::info("存储数据里没有找到该道具！！！");
}
