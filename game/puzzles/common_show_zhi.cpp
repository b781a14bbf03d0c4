/*
 * Shows the selected note's picture with a pop-in and leads back to the previous panel. onEnable
 * runs the pop-in, start and the "show" handler choose the picture through showNote, and Click
 * reverses the pop-in before asking the scene manager to go back.
 */
#include "game/puzzles/common_show_zhi.h"

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/puzzles/ItemPicture.h"
#include "game/puzzles/SelectedItem.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void common_show_zhi::describe(ed::ClassBuilder<common_show_zhi>& c) { c.handler("show", &common_show_zhi::showNote); }
ED_REGISTER(common_show_zhi, "");

void common_show_zhi::onEnable() {
  // Looked up here as well as in start, so the pop-in does not depend on start having run.
  if (!image) image = node()->find("image");
  if (!btn_return) btn_return = node()->find("return");
  if (auto* backdrop = node()->getComponent<ed::Image>()) backdrop->color.a = kBackdropAlpha;
  Node* note = image.get();
  if (!note) return;
  note->rect.scale = {0, 0};
  ed::Ref<Node> back = btn_return;
  world().tweens()
      .scale(note, 1.0f, GameManager::sceneAnimTime)
      .setEase(ed::Ease::OutBack)
      .setOwner(this)
      .onComplete([back] {
        if (Node* b = back.get()) b->setActive(true);
      });
}

void common_show_zhi::start() {
  btn_return = node()->find("return");
  if (Node* back = btn_return.get()) back->setActive(false);
  image = node()->find("image");
  showNote();
  ed::Ref<common_show_zhi> self(this);
  if (Node* back = btn_return.get())
    NewEventInterface::AddOnEvent(back, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    });
}

void common_show_zhi::showNote() {
  std::string item = SelectedItem::name();
  // An item "zhi3" would load "item/zhi3"; with any other selection the picture stays as it was.
  if (item.empty() || item.find("zhi") == std::string::npos) return;
  ItemPicture::show(image.get(), "item/" + item, item);
}

void common_show_zhi::Click(Node* tr) {
  Node* back = btn_return.get();
  if (!tr || tr != back) return;
  // Hidden before the shrink begins, so a second tap cannot restart it and the next showing has no
  // "return" until its pop-in ends.
  back->setActive(false);
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  auto goBack = [] {
    if (auto* scene = gameSceneManager::instance.get()) scene->lastPanel(false);
  };
  Node* note = image.get();
  // With no picture there is no tween whose end could call goBack, so it is called directly.
  if (!note) return goBack();
  world().tweens().scale(note, 0.0f, kCloseSeconds).setEase(ed::Ease::InBack).setOwner(this).onComplete(goBack);
}
