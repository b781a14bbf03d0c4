/*
 * Hands the template's step to GameManager when the component starts.
 */
#include "game/puzzles/SetLevel1Step.h"

#include "engine/log/Log.h"
#include "game/core/GameManager.h"

void SetLevel1Step::describe(ed::ClassBuilder<SetLevel1Step>& c) { c.field("step", &SetLevel1Step::step); }
ED_REGISTER(SetLevel1Step, "");

void SetLevel1Step::start() {
  // The default 0 means the template set no stage; nothing is stored then.
  if (step < 1) {
    ed::Log::error("SetLevel1Step on " + node()->name() + " names no stage");
    return;
  }
  GameManager::SetLevel1Step(step);
}
