/*
 * Reads the selection from the current gameSceneManager; without one the result is also "".
 */
#include "game/puzzles/SelectedItem.h"

#include "game/rooms/gameSceneManager.h"

std::string SelectedItem::name() {
  gameSceneManager* scene = gameSceneManager::instance.get();
  ed::Node* slot = scene ? scene->GetSelectOBJ() : nullptr;
  return slot ? slot->name() : std::string();
}
