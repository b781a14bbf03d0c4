/*
 * Offers four sockets into which items can be put and from which they can be taken back until each
 * holds its wanted one. Click turns the tapped area into a socket number, then empties an occupied
 * socket through giveBack or fills a free one through put. The content of each socket is kept in
 * the preferences, from which start shows it again.
 */
#include "game/rooms/putItem_op_canGet.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameManager.h"
#include "game/rooms/ChildNamed.h"
#include "game/rooms/gameSceneManager.h"

using ed::Node;
using PC = putItem_op_canGet;

void putItem_op_canGet::describe(ed::ClassBuilder<putItem_op_canGet>& c) {
  c.field("useItems", &PC::useItems).items()
      .field("item1", &PC::item1).item()
      .field("item2", &PC::item2).item()
      .field("item3", &PC::item3).item()
      .field("item4", &PC::item4).item()
      .field("animPut", &PC::animPut);
}
ED_REGISTER(putItem_op_canGet, "putItemSpot");

void putItem_op_canGet::start() {
  // The start of baseGuizi is called directly, since the taps here come from four areas under
  // "btn_root" and not from a single "click".
  baseGuizi::start();
  itemRoot = node()->find("itemRoot");
  ed::Ref<Node>* areas[] = {&click_btn1, &click_btn2, &click_btn3, &click_btn4};
  for (int k = 1; k <= 4; ++k) {
    *areas[k - 1] = node()->find("btn_root/" + std::to_string(k));
    bindTap(areas[k - 1]->get());
  }
  if (!CallObj) {
    ed::Log::warning("请添加场景");
    return;
  }
  restoreSockets();
}

std::string putItem_op_canGet::socketKey(int socket) {
  Node* parent = node()->parent();
  // Level, parent name and socket are joined without separators: level 3, parent "box" and socket
  // 2 give "3box2". Renaming the parent loses what was saved.
  return std::to_string(GameManager::cur_level) + (parent ? parent->name() : std::string()) + std::to_string(socket);
}

Node* putItem_op_canGet::socketGroup(int socket) { return childNamed(itemRoot.get(), std::to_string(socket)); }

void putItem_op_canGet::restoreSockets() {
  for (int k = 1; k <= 4; ++k) {
    std::string name = world().prefs().getString(socketKey(k));
    if (Node* item = name.empty() ? nullptr : childNamed(socketGroup(k), name)) item->setActive(true);
  }
}

int putItem_op_canGet::socketOf(Node* tapped) {
  Node* areas[] = {click_btn1.get(), click_btn2.get(), click_btn3.get(), click_btn4.get()};
  for (int k = 1; k <= 4; ++k)
    if (tapped && tapped == areas[k - 1]) return k;
  return 0;
}

Node* putItem_op_canGet::hasItem(int socket) {
  if (Node* group = socketGroup(socket))
    for (Node* child : group->children())
      if (child->activeSelf()) return child;
  return nullptr;
}

void putItem_op_canGet::Click(Node* tapped) {
  int socket = socketOf(tapped);
  if (isOver || socket == 0) return;
  // Occupied sockets are handled before the selection is read, so a tap with another item selected
  // takes the old one out and does not swap them.
  if (Node* placed = hasItem(socket)) return giveBack(socket, placed);
  std::string name = selectedItem();
  if (accepts(name, useItems)) put(socket, name);
}

void putItem_op_canGet::giveBack(int socket, Node* item) {
  if (auto* scene = gameSceneManager::instance.get()) scene->getItem(nullptr, item->name(), true);
  item->setActive(false);
  // Left in place, the key would make restoreSockets show an item that is back in the bar.
  world().prefs().deleteKey(socketKey(socket));
}

void putItem_op_canGet::put(int socket, const std::string& name) {
  Node* shown = childNamed(socketGroup(socket), name);
  if (!shown) {
    // Accepted but with nothing to show it by: keeping the item beats swallowing it.
    ed::Log::warning("请添加放置物体--" + std::to_string(socket) + "/" + name);
    return;
  }
  // Saved per socket because storePlaced knows only the name and scene, not which socket was used.
  world().prefs().setString(socketKey(socket), name);
  showPlaced(name, shown, animPut, [this] { return checkIsOk(); });
}

bool putItem_op_canGet::checkIsOk() {
  const std::string* wanted[] = {&item1, &item2, &item3, &item4};
  for (int k = 1; k <= 4; ++k) {
    Node* item = childNamed(socketGroup(k), *wanted[k - 1]);
    // The right item in the wrong socket does not count: item2 shown in socket 1 leaves both
    // sockets unsolved.
    if (!item || !item->activeSelf()) return false;
  }
  return true;
}
