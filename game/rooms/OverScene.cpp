/*
 * Finds the target through the base start, then schedules completion.
 */
#include "game/rooms/OverScene.h"

#include "engine/core/ClassBuilder.h"

ED_REGISTER(OverScene, "baseGuizi");

void OverScene::start() {
  baseGuizi::start();
  onOpen();
}
