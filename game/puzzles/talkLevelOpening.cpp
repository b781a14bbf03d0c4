/*
 * Shows the conversation numbered by the template field talkID and remembers it under a key of its
 * own, so later starts stay silent.
 */
#include "game/puzzles/talkLevelOpening.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameManager.h"

void talkLevelOpening::describe(ed::ClassBuilder<talkLevelOpening>& c) { c.field("talkID", &talkLevelOpening::talkID).text("talkInfo"); }
ED_REGISTER(talkLevelOpening, "");

std::string talkLevelOpening::shownKey(int id) { return "levelTalk" + std::to_string(id); }

void talkLevelOpening::start() {
  // The default 0 counts as unset and is refused before any flag is written.
  if (talkID <= 0) {
    ed::Log::error("talkLevelOpening on " + node()->name() + " names no conversation");
    return;
  }
  std::string key = shownKey(talkID);
  if (world().prefs().getInt(key, 0) != 0) return;
  world().prefs().setInt(key, 1);
  GameManager::GetInstance()->showTalk(talkID);
}
