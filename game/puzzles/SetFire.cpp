/*
 * Writes 1 under kFireKey when the component starts.
 */
#include "game/puzzles/SetFire.h"

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"

void SetFire::describe(ed::ClassBuilder<SetFire>&) {}
ED_REGISTER(SetFire, "");

void SetFire::start() { world().prefs().setInt(kFireKey, 1); }
