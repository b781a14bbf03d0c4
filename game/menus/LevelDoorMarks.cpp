/*
 * Sets both marks of each door from the game manager's progress, once at start and again whenever
 * refresh() is called.
 */
#include "game/menus/LevelDoorMarks.h"

#include <string>

#include "engine/core/Node.h"
#include "game/core/GameManager.h"
#include "game/menus/LevelPanel.h"

ED_REGISTER(LevelDoorMarks, "");

void LevelDoorMarks::start() { refresh(); }

void LevelDoorMarks::refresh() {
  GameManager* game = GameManager::GetInstance();
  // Level 0 belongs to no door, so no frame shows in that case.
  int current = game->GetIsPassOver() == 1 ? 0 : game->GetCurLevel();
  for (int i = 0; i < LevelPanel::kLevelButtons; ++i) {
    ed::Node* door = node()->find("root/" + std::to_string(i + 1));
    if (!door) continue;
    // Door numbers and levels part after the fourth: door 5 stands for level 6.
    int level = LevelPanel::kLevelOfButton[i];
    bool done = GameManager::GetPassLevel(level);
    if (ed::Node* seal = door->find("done")) seal->setActive(done);
    if (ed::Node* frame = door->find("current")) frame->setActive(level == current);
  }
}
