/*
 * Relies on audioManager setting instance in its own awake(), which makes a second bootstrap add
 * nothing.
 */
#include "game/services/addMusicManager.h"

#include "engine/core/Node.h"
#include "game/services/audioManager.h"

void addMusicManager::describe(ed::ClassBuilder<addMusicManager>&) {}
ED_REGISTER(addMusicManager, "");

void addMusicManager::awake() {
  if (!audioManager::instance) node()->addComponent<audioManager>();
}
