#include "game/puzzles/event_sui.h"

#include "game/puzzles/SelectedItem.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/gameSceneManager.h"
#include "game/services/NewEventInterface.h"
#include "game/services/audioManager.h"

using ed::Node;

void event_sui::describe(ed::ClassBuilder<event_sui>& c) {
  c.field("ContainsName", &event_sui::ContainsName).item().numbered("useItemCount")
      .field("GetItemName", &event_sui::GetItemName).item()
      .field("useItemCount", &event_sui::useItemCount)
      .handler("show", &event_sui::showSelectedPiece);
}
ED_REGISTER(event_sui, "baseGuizi");

// The panel stack keeps this close-up when the player goes back, so the next piece is brought
// in on the next showing, not only on the first.
void event_sui::onEnable() {
  if (started_) showSelectedPiece();
}

void event_sui::start() {
  baseGuizi::start();
  btn_return = node()->find("return");
  showSelectedPiece();
  started_ = true;
  ed::Ref<event_sui> self(this);
  if (Node* back = btn_return.get())
    NewEventInterface::AddOnEvent(back, [self](Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    });
}

void event_sui::showSelectedPiece() {
  std::string item = SelectedItem::name();
  Node* root = childNamed(node(), "root");
  if (!item.empty() && !ContainsName.empty() && item.find(ContainsName) != std::string::npos)
    if (Node* piece = childNamed(root, item)) piece->setActive(true);
  checkComplete();
}

void event_sui::checkComplete() {
  Node* root = childNamed(node(), "root");
  if (isOver || !root) return;
  for (Node* piece : root->children())
    if (!piece->activeSelf()) return;
  if (auto* scene = gameSceneManager::instance.get()) {
    for (int k = 1; k <= useItemCount; ++k) scene->useItem(ContainsName + std::to_string(k), true);
    // Stored like any pickup: the pieces are gone for good, so the whole must outlive a restart.
    scene->getItem(nullptr, GetItemName, false);
  }
  if (Node* key = childNamed(node(), "key")) key->setActive(true);
  isOver = true;
  onOpen();
}

void event_sui::Click(Node* tr) {
  if (!tr || tr != btn_return.get()) return;
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (auto* scene = gameSceneManager::instance.get()) scene->lastPanel(isOver);
}
