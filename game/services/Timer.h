#pragma once
// A timer task: calls its callback with (its id, its user value) once its due time has come,
// then moves the due time on by the interval (keeping the phase, so after a stall it fires once
// per pass until it has caught up) or stops when the interval is 0 or less. A timer given an
// owner stops without calling once that owner is gone.
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/Task.h"

using TimerCallback = std::function<void(int timerID, const std::any& userData)>;

class Timer : public Task {
 public:
  Timer(float start, float interval, TimerCallback callback, std::any userdata, ed::Component* owner = nullptr);

  // Game time in seconds as timers see it: the fixed-step clock inside a pass, else frame time.
  static double now();

  float _start;
  float _interval;
  TimerCallback _callback;
  std::any _userdata;
  double _next;

 protected:
  void onUpdate() override;

 private:
  ed::Ref<ed::Component> _owner;
  bool _hasOwner;
};
