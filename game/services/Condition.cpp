/*
 * Asks the saved preferences on each call and keeps nothing; a missing "ads" key reads 0, so not
 * complete.
 */
#include "game/services/Condition.h"

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"

bool Condition::IsComplete() const { return ed::World::current().prefs().getInt("ads", 0) == 1; }
