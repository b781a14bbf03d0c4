#include "app/FramePacer.h"

#include <thread>
#include <utility>

namespace ed::app {

FramePacer::FramePacer(std::chrono::nanoseconds period)
    : FramePacer(period, [] { return std::chrono::steady_clock::now(); },
                 [](TimePoint until) { std::this_thread::sleep_until(until); }) {}

FramePacer::FramePacer(std::chrono::nanoseconds period, Now now, SleepUntil sleepUntil)
    : period_(period), now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::awaitNextFrame() {
  if (lastBegan_) {
    TimePoint due = *lastBegan_ + period_;
    if (now_() < due) sleepUntil_(due);
  }
  // The moment it really begins (a sleep may overrun its deadline), so that the next frame is a
  // whole period after this one and never closer.
  lastBegan_ = now_();
}

}  // namespace ed::app
