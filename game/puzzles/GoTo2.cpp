/*
 * Stores the step at once and leaves the level change to a timer, whose callback does nothing if
 * the component has gone.
 */
#include "game/puzzles/GoTo2.h"

#include "game/core/GameManager.h"
#include "game/services/timerManager.h"

void GoTo2::describe(ed::ClassBuilder<GoTo2>& c) { c.field("level", &GoTo2::level).field("nextStep", &GoTo2::nextStep); }
ED_REGISTER(GoTo2, "");

void GoTo2::start() {
  GameManager::SetLevel1Step(nextStep);
  ed::Ref<GoTo2> self(this);
  timerManager::GetInstance()->addTimer(this, kPassDelay, [self](int, const std::any&) {
    if (auto* live = self.get()) GameManager::passLevel(live->level);
  });
}
