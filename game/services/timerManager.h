#pragma once
// The timer service: walks the task list once per fixed step. One per program, on the
// persistent node "timerManager".
#include <any>
#include <type_traits>
#include <utility>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/Timer.h"

class timerManager : public ed::Component {
  ED_COMPONENT(timerManager)

 public:
  static inline ed::Ref<timerManager> instance;
  static timerManager* GetInstance();
  static void describe(ed::ClassBuilder<timerManager>& c);

  void fixedUpdate() override;

  // Ids of the timers; INTERVAL > 0 repeats.
  int addTimer(float start, TimerCallback function);
  int addTimer(float start, TimerCallback function, std::any userdata);
  int addTimer(float start, float interval, TimerCallback function);
  int addTimer(float start, float interval, TimerCallback function, std::any userdata);
  // The same, tied to OWNER: the timer stops without calling once OWNER is destroyed. Components
  // that start timers for themselves use these. (Templates, so that a literal 0 start in the
  // forms above never reads as a null owner.)
  template <class C, class = std::enable_if_t<std::is_base_of_v<ed::Component, C>>>
  int addTimer(C* owner, float start, TimerCallback function) {
    return addTimerFor(owner, start, 0, std::move(function));
  }
  template <class C, class = std::enable_if_t<std::is_base_of_v<ed::Component, C>>>
  int addTimer(C* owner, float start, float interval, TimerCallback function, std::any userdata = {}) {
    return addTimerFor(owner, start, interval, std::move(function), std::move(userdata));
  }
  int addTimerFor(ed::Component* owner, float start, float interval, TimerCallback function, std::any userdata = {});
  void cancelTimer(int timerID);
};
