/*
 * Shows one item on a card that pops in, and closes the view on a tap. awake looks up the card's
 * parts and registers the taps, showItem fills them and starts the pop-in, and Click asks the
 * scene manager to close the view. awake has to run before showItem, which skips each part it has
 * no reference to.
 */
#include "game/rooms/itemShow.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/readItemData.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void itemShow::describe(ed::ClassBuilder<itemShow>& c) { c.handler("showItem", &itemShow::showItem); }
ED_REGISTER(itemShow, "");

void itemShow::awake() {
  root_ = node()->find("root");
  Node* item = node()->find("root/item");
  Node* name = node()->find("root/name");
  picture_ = item ? item->getComponent<ed::Image>() : nullptr;
  name_ = name ? name->getComponent<ed::Text>() : nullptr;
  if (!picture_ || !name_) ed::Log::warning("itemShow: no root/item picture or root/name label");
  // The callbacks keep a reference and test it at each tap, so a tap that comes after the
  // component is gone does nothing.
  ed::Ref<itemShow> self(this);
  // The whole view is the tap area: the backdrop, the card and its close button alike.
  NewEventInterface::AddOnEvent(node(), [self](Node* tapped) {
    if (auto* live = self.get()) live->Click(tapped);
  }, "onClick");
  if (Node* close = node()->find("root/close"))
    NewEventInterface::AddOnEvent(close, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    }, "onClick");
}

void itemShow::showItem(const std::string& itemName) {
  shown_ = itemName;
  std::string path = "item/" + itemName;
  if (!ed::Resources::exists(path, ed::ResourceKind::Picture)) {
    ed::Log::info("没有找到资源,已经加载默认图标，请检查！！！" + itemName);
    path = "item/default";
  }
  if (ed::Image* picture = picture_.get()) picture->sprite = path;
  if (ed::Text* name = name_.get()) name->text = readItemData::getInfo(itemName);
  if (Node* root = root_.get()) {
    // A repeated call during the pop-in stops the running tween first, so that two tweens never
    // drive the same scale.
    world().tweens().killAll(root);
    root->rect.scale = {0, 0};
    world().tweens().scale(root, 1.0f, kPopSeconds).setEase(ed::Ease::OutBack).setOwner(this);
  }
}

void itemShow::Click(Node*) {
  // The flag is not reset, so further taps cannot make lastPanel run twice for one view.
  if (closing_) return;
  closing_ = true;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (auto* scene = gameSceneManager::instance.get()) scene->lastPanel(true);
}
