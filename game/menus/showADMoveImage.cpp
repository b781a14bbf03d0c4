/*
 * Adds frame time to tick; the overshoot is dropped, so 1.02 restarts at 0.
 */
#include "game/menus/showADMoveImage.h"

#include "engine/core/World.h"

void showADMoveImage::describe(ed::ClassBuilder<showADMoveImage>&) {}
ED_REGISTER(showADMoveImage, "");

void showADMoveImage::start() { tick = 0; }

void showADMoveImage::update() {
  tick += world().time().deltaTime();
  if (tick >= 1) tick = 0;
}
