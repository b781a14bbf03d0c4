/*
 * Holds a due time that onUpdate() compares with the clock on each Task pass, firing at most once
 * per pass.
 */
#include "game/services/Timer.h"

#include "engine/core/World.h"

Timer::Timer(float start, float interval, TimerCallback callback, std::any userdata, ed::Component* owner)
    : _start(start),
      _interval(interval),
      _callback(std::move(callback)),
      _userdata(std::move(userdata)),
      _next(now() + start),
      _owner(owner),
      _hasOwner(owner != nullptr) {}

double Timer::now() {
  const ed::Time& time = ed::World::current().time();
  return passRunning() ? time.fixedTime() : time.now();
}

void Timer::onUpdate() {
  // A null _owner alone could also mean a timer made without an owner; _hasOwner tells the two
  // apart.
  if (_hasOwner && !_owner) {  // whoever started it is gone: nobody to call
    stop();
    return;
  }
  if (_next > now()) return;
  if (_callback) _callback(_id, _userdata);
  // Adds to the old due time, not to now: due at 2.0 with interval 0.5 and first checked at 3.2,
  // it fires on three passes in a row and is next due at 3.5.
  if (_interval > 0)
    _next += _interval;
  else
    stop();
}
