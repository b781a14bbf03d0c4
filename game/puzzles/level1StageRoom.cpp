/*
 * Sends the player from the level's first view to the room listed for the saved stage, or stays
 * put when the list has no such room.
 */
#include "game/puzzles/level1StageRoom.h"

#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/rooms/NameList.h"
#include "game/rooms/gameSceneManager.h"

void level1StageRoom::describe(ed::ClassBuilder<level1StageRoom>& c) {
  c.field("stagePanels", &level1StageRoom::stagePanels);
}
ED_REGISTER(level1StageRoom, "");

std::string level1StageRoom::roomOfStage(int step) const {
  std::vector<std::string> rooms = NameList::split(stagePanels);
  // Stages count from 1: in "scene1,scene2,scene3" stage 2 reads rooms[1], "scene2", while 0 and 4
  // give "".
  if (step < 1 || step > int(rooms.size())) return "";
  return rooms[step - 1];
}

void level1StageRoom::start() {
  int step = GameManager::GetLevel1Step();
  std::string room = roomOfStage(step);
  if (room.empty()) {
    // A stage the list does not know (saved data from elsewhere): play on in this view.
    ed::Log::error("level1StageRoom: no room for stage " + std::to_string(step) + " in \"" + stagePanels + "\"");
    return;
  }
  // The stage begins in this very view, so there is nowhere to move.
  if (room == node()->name()) return;
  if (auto* scene = gameSceneManager::instance.get()) scene->showPanel(room, true);
}
