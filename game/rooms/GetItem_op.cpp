/*
 * Runs a pickup spot from creation to completion. start finds the nodes, hides what the spot does
 * without, binds the taps and restores from the saved data which items still lie there. A taking,
 * by tap or by timer, goes through Click to take, which hides the item, hands its picture to the
 * scene, saves the taking and calls check. When check finds no item left, whenEmpty marks the
 * completion as due and slides the part back or waits, and heid ends with the base's recipe.
 * Subclasses change the number of items through slotCount and slot.
 */
#include "game/rooms/GetItem_op.h"

#include <any>

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameInfoDataManager.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/timerManager.h"

using ed::Node;

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kHeidDelay = 0.5f;
constexpr float kAutoTakeDelay = 0.5f;
}  // namespace

void GetItem_op::describe(ed::ClassBuilder<GetItem_op>& c) {
  c.field("itemCount", &GetItem_op::itemCount)
      .field("GetItemName1", &GetItem_op::GetItemName1).item()
      .field("GetItemName2", &GetItem_op::GetItemName2).item()
      .field("dontDestoryItemByLoad1", &GetItem_op::dontDestoryItemByLoad1)
      .field("dontDestoryItemByLoad2", &GetItem_op::dontDestoryItemByLoad2)
      .field("move", &GetItem_op::move)
      .field("endPositing", &GetItem_op::endPositing)
      .field("destoryItemName", &GetItem_op::destoryItemName).item()
      .field("itemPathInscene", &GetItem_op::itemPathInscene)
      .nodeIn("CallObjName").followedBy("GetItemName1").followedBy("GetItemName2")
      .field("AotoGetItem1", &GetItem_op::AotoGetItem1);
}
ED_REGISTER(GetItem_op, "baseGuizi");

// The pointers lead into this component's own members, so findItems can write the found nodes
// through them. Any index but 0 answers item 2, so a subclass with more items must catch its own
// indexes first.
GetItem_op::Slot GetItem_op::slot(int i) {
  if (i == 0) return {&item1, &showItemGet1, &GetItemName1, &dontDestoryItemByLoad1};
  return {&item2, &showItemGet2, &GetItemName2, &dontDestoryItemByLoad2};
}

// ---- creation

void GetItem_op::start() {
  baseGuizi::start();
  findItems();
  hideAfterFinding();
  bindItems();
  slideOut();
  showItemsNotTaken();
  startAutomaticTaking();
}

void GetItem_op::findItems() {
  static const char* items[] = {"mask/item", "mask1/item", "mask2/item"};
  static const char* pictures[] = {"itemGet", "itemGet1", "itemGet2"};
  for (int i = 0; i < slotCount(); ++i) {
    *slot(i).item = node()->find(items[i]);
    *slot(i).picture = node()->find(pictures[i]);
  }
}

void GetItem_op::hideAfterFinding() {
  // For this to last, GetItemName2 has to be empty with one item: showItemsNotTaken runs later and
  // would show item 2 again while it is not taken.
  if (itemCount == 1)
    if (Node* second = item2.get()) second->setActive(false);
  for (int i = 0; i < slotCount(); ++i)
    if (Node* picture = slot(i).picture->get()) picture->setActive(false);
}

void GetItem_op::bindItems() {
  ed::Ref<GetItem_op> self(this);
  for (int i = 0; i < slotCount(); ++i)
    if (Node* item = slot(i).item->get())
      NewEventInterface::AddOnEvent(item, [self](Node* tapped) {
        if (auto* live = self.get()) live->Click(tapped);
      }, "onClick");
}

void GetItem_op::slideOut() {
  if (!move) return;
  if (Node* part = node()->find("move/1")) world().tweens().move(part, endPositing, kSlideSeconds);
}

void GetItem_op::showItemsNotTaken() {
  auto* store = GameInfoDataManager::GetInstance();
  for (int i = 0; i < slotCount(); ++i) {
    Slot s = slot(i);
    // A slot without a name has no saved state and keeps the one it has.
    if (s.name->empty()) continue;
    if (Node* item = s.item->get()) item->setActive(!store->GetGetItemState(*s.name));
  }
}

void GetItem_op::startAutomaticTaking() {
  if (!AotoGetItem1 || alreadyTaken(GetItemName1)) return;
  timerManager::GetInstance()->addTimer(this, kAutoTakeDelay, [this](int id, const std::any&) { autoGetItem(id); });
}

void GetItem_op::autoGetItem(int) { Click(item1.get()); }

// Taking item 1 by itself must not hand out a second copy each time the spot is created again.
bool GetItem_op::alreadyTaken(const std::string& name) {
  return GameInfoDataManager::GetInstance()->GetGetItemState(name);
}

// ---- taking

void GetItem_op::Click(Node* tapped) {
  // A missing item is a null reference, and a null tap would match it in the loop.
  if (!tapped) return;
  for (int i = 0; i < slotCount(); ++i)
    if (slot(i).item->get() == tapped) return take(i);
}

void GetItem_op::take(int i) {
  Slot s = slot(i);
  if (s.name->empty()) {
    ed::Log::warning("拾取点没有道具名--" + node()->name());
    return;
  }
  // Hidden before check, because anyItemLeft reads the nodes and not the saved data.
  s.item->get()->setActive(false);
  if (auto* scene = gameSceneManager::instance.get())
    scene->getItem(s.picture->get(), *s.name, *s.dontDestory);
  else
    ed::Log::info("没有找到gameSceneManager");
  GameInfoDataManager::GetInstance()->ChangeGetItemState(*s.name, true);
  check(*s.name);
}

void GetItem_op::check(const std::string& itemName) {
  if (!itemPathInscene.empty()) {
    // The prefix must bring its own slash: "a/" and "key" look up "a/key".
    Node* copy = CallObj ? CallObj->find(itemPathInscene + itemName) : nullptr;
    if (copy)
      copy->setActive(false);
    else
      logMissingCopy(itemPathInscene + itemName);
  }
  // With two items the first taking stops here, as the other item is still active; the second goes
  // on to whenEmpty.
  if (anyItemLeft()) return;
  whenEmpty();
  if (!destoryItemName.empty())
    if (auto* scene = gameSceneManager::instance.get()) scene->useItem(destoryItemName, true);
}

void GetItem_op::logMissingCopy(const std::string& path) {
  ed::Log::info("请添加item物体--" + (CallObj ? CallObj->name() : std::string()) + "---" + path);
}

bool GetItem_op::anyItemLeft() {
  // activeSelf looks at the item's own switch, so one under a hidden parent still counts as left.
  for (int i = 0; i < slotCount(); ++i)
    if (Node* item = slot(i).item->get(); item && item->activeSelf()) return true;
  return false;
}

void GetItem_op::whenEmpty() {
  // The items are saved as taken already; the recipe must not be lost to a quit in the slide.
  markCompletionDue();
  Node* part = move ? node()->find("move/1") : nullptr;
  // The part returns to (0, 0), and only the end of the slide leads to heid.
  if (part) {
    ed::Ref<GetItem_op> self(this);
    world().tweens().move(part, ed::Vec2{0, 0}, kSlideSeconds).setOwner(this).onComplete([self] {
      if (auto* live = self.get()) live->heid();
    });
    return;
  }
  timerManager::GetInstance()->addTimer(this, kHeidDelay, [this](int id, const std::any&) { doHeid(id); });
}

void GetItem_op::doHeid(int) { heid(); }

// ---- the end of the spot

void GetItem_op::heid() {
  if (Node* open = 完成后要打开的OBJ.get()) open->setActive(true);
  OtherCheck();
}
