/*
 * Carries a placement from the tapped spot to the stored result. A subclass's Click either hands
 * its recipes to placeByRecipe, or checks the selected name with accepts and passes the node to
 * show to showPlaced. Both ways send the name to CallObj, store it under the panel's scene and
 * consume the item. isOver is set together with the completion, and Click implementations have to
 * test it before placing anything.
 */
#include "game/rooms/putItemSpot.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/core/GameInfoDataManager.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/WrongShake.h"
#include "game/rooms/scenePanel_common.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

namespace {
constexpr float kPopInSeconds = 0.3f;
// 0.3 s of pop-in and 0.3 s of rest.
constexpr float kCompleteAfterPopIn = 0.6f;  // the pop-in and a beat after it
}  // namespace

void putItemSpot::describe(ed::ClassBuilder<putItemSpot>& c) {
  c.field("callUseItemMethod", &putItemSpot::callUseItemMethod).handlerIn("CallObjName").field("不销毁道具", &putItemSpot::不销毁道具);
}
ED_REGISTER(putItemSpot, "baseGuizi");

void putItemSpot::start() {
  baseGuizi::start();
  isOver = completionDue();  // placed in full before the game last stopped: completing now
  click_btn = node()->find("click");
  bindTap(click_btn.get());
}

void putItemSpot::bindTap(Node* area) {
  if (!area) return;
  ed::Ref<putItemSpot> self(this);
  NewEventInterface::AddOnEvent(area, [self](Node* tapped) {
    if (auto* live = self.get()) live->Click(tapped);
  }, "onClick");
}

std::string putItemSpot::selectedItem() const {
  auto* scene = gameSceneManager::instance.get();
  Node* slot = scene ? scene->GetSelectOBJ() : nullptr;
  return slot ? slot->name() : std::string();
}

void putItemSpot::playTapSound() {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
}

bool putItemSpot::reportPlacement(const std::string& name) {
  // Only a target that is named but absent stops the placing. With an empty CallObjName the spot
  // works without one: callUseItem sends nothing if CallObj is null, and the answer is still true.
  if (!CallObj && !CallObjName.empty()) {
    ed::Log::warning("请添加场景");
    return false;
  }
  callUseItem(name);
  storePlaced(name);
  return true;
}

void putItemSpot::callUseItem(const std::string& name) {
  if (Node* target = CallObj.get(); target && !callUseItemMethod.empty()) target->sendMessage(callUseItemMethod, name);
}

void putItemSpot::storePlaced(const std::string& name) {
  scenePanel_common* panel = targetPanel();
  if (!panel) {
    // A placing belongs to a room; without a reporting scene panel there is none to keep it in.
    ed::Log::warning("放置没有保存，没有场景: " + name);
    return;
  }
  GameInfoDataManager::GetInstance()->ChangePutItemState(name, panel->Cur_scene, true);
}

void putItemSpot::consume(const std::string& name) {
  if (不销毁道具) return;
  if (auto* scene = gameSceneManager::instance.get()) scene->useItem(name, true);
}

void putItemSpot::popIn(Node* item) {
  auto* image = item ? item->getComponent<ed::Image>() : nullptr;
  // An item without an Image is not animated at all and keeps the scale it has.
  if (!image) return;
  image->color.a = 0;
  item->rect.scale = {0, 0};
  world().tweens().scale(item, 1.0f, kPopInSeconds).setEase(ed::Ease::OutBack);
  // The tween may outlast the picture, so the callback tests the reference at each step; t itself
  // serves as the alpha.
  ed::Ref<ed::Image> img(image);
  world().tweens().custom(item, kPopInSeconds, [img](float t) {
    if (auto* i = img.get()) i->color.a = t;
  });
}

void putItemSpot::completeNow() {
  onOpen();
  isOver = true;
}

void putItemSpot::completeAfterPopIn() {
  completeAfter(kCompleteAfterPopIn);
  // Set now and not when the 0.6 s are over, so a tap during the pop-in cannot start a second
  // completion.
  isOver = true;
}

bool putItemSpot::canOperate() {
  if (GetCanOp()) return true;
  WrongShake::play(node());
  if (cantOPEvent.hasSubscribers()) cantOPEvent.raise();
  return false;
}

bool putItemSpot::accepts(const std::string& name, const std::string& useItems) {
  // The empty name needs its own test, because find on an empty string returns 0 and would count
  // as a match.
  if (name.empty() || useItems.find(name) == std::string::npos) {
    refuse(name);
    return false;
  }
  // Asked after the name, so a wrong item raises clickEvent even at a locked spot, and cantOPEvent
  // is left for an accepted one.
  return canOperate();
}

// A tap with nothing selected is only a look; a tap with the wrong item is told so.
void putItemSpot::refuse(const std::string& name) {
  if (!name.empty()) WrongShake::play(node());
  if (clickEvent.hasSubscribers()) clickEvent.raise();
}

void putItemSpot::showPlaced(const std::string& name, Node* shown, bool animate,
                             const std::function<bool()>& isComplete) {
  playTapSound();
  shown->setActive(true);
  if (animate) popIn(shown);
  if (!reportPlacement(name)) return;
  // Asked after the node was activated, so the item just placed counts too: with two of three
  // children shown before, this one completes the set.
  if (isComplete()) {
    if (animate)
      completeAfterPopIn();
    else
      completeNow();
  }
  consume(name);
}

void putItemSpot::placeByRecipe(Node* tapped, std::initializer_list<RecipeFor> recipes) {
  if (isOver || !tapped || tapped != click_btn.get()) return;
  std::string name = selectedItem();
  // Names are compared whole here, unlike in accepts, and the first match wins. An entry whose
  // item is empty never matches.
  for (const RecipeFor& entry : recipes)
    if (!name.empty() && name == entry.item) return placeWithRecipe(name, entry.recipe);
  refuse(name);
}

void putItemSpot::placeWithRecipe(const std::string& name, const Recipe& recipe) {
  if (!canOperate()) return;
  playTapSound();
  callUseItem(name);
  storePlaced(name);
  // The recipe goes into the spot's own completion fields before completeNow, so that the
  // completion it starts finds the values of this item and not those of the template.
  Overed_Dont_Open_guizi = recipe.dontOpen;
  Overed_Open_guizi = recipe.open;
  完成后要打开的OBJ = recipe.object;
  guiziPath = recipe.cabinet;
  consume(name);
  completeNow();
}
