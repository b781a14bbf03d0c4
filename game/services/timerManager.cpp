/*
 * Creates timers, hands back their ids and drives the shared task list from the engine's fixed
 * step. Each addTimer form ends in a Timer held by a shared_ptr and started at once; the id from
 * start() is what cancelTimer takes.
 */
#include "game/services/timerManager.h"

#include <memory>

#include "engine/core/World.h"

ED_RESET_HOOK([] { timerManager::instance.reset(); });

void timerManager::describe(ed::ClassBuilder<timerManager>&) {}
ED_REGISTER(timerManager, "");

timerManager* timerManager::GetInstance() {
  if (timerManager* live = instance.get()) return live;
  ed::World& world = ed::World::current();
  ed::Node* node = world.createNode("timerManager");
  world.dontDestroyOnLoad(node);
  instance = node->addComponent<timerManager>();
  return instance.get();
}

void timerManager::fixedUpdate() {
  // Only the registered instance walks the list; a second component would otherwise advance the
  // tasks twice in one fixed step.
  if (instance.get() == this) Task::updateAll();
}

int timerManager::addTimer(float start, TimerCallback function) {
  // An interval of 0 makes the timer fire once instead of repeating.
  return addTimer(start, 0, std::move(function), std::any{});
}

int timerManager::addTimer(float start, TimerCallback function, std::any userdata) {
  return addTimer(start, 0, std::move(function), std::move(userdata));
}

int timerManager::addTimer(float start, float interval, TimerCallback function) {
  return addTimer(start, interval, std::move(function), std::any{});
}

int timerManager::addTimer(float start, float interval, TimerCallback function, std::any userdata) {
  return std::make_shared<Timer>(start, interval, std::move(function), std::move(userdata))->start();
}

int timerManager::addTimerFor(ed::Component* owner, float start, float interval, TimerCallback function,
                              std::any userdata) {
  return std::make_shared<Timer>(start, interval, std::move(function), std::move(userdata), owner)->start();
}

void timerManager::cancelTimer(int timerID) { Task::remove(timerID); }
