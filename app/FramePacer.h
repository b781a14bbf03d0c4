#pragma once
// Holds a scripted run's frames to a display's pace: each frame begins no earlier than one period
// after the one before it began, as a window's frames wait for the screen's refresh. A frame that
// ran long is followed at once, and the ones after it keep the period from there: nothing hurries
// to make up for lost time, as a display would not either.
#include <chrono>
#include <functional>
#include <optional>

namespace ed::app {

class FramePacer {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Now = std::function<TimePoint()>;
  using SleepUntil = std::function<void(TimePoint)>;

  // On the wall clock.
  explicit FramePacer(std::chrono::nanoseconds period);
  FramePacer(std::chrono::nanoseconds period, Now now, SleepUntil sleepUntil);

  // Returns when the next frame may begin, and takes that moment as its beginning.
  void awaitNextFrame();

 private:
  std::chrono::nanoseconds period_;
  Now now_;
  SleepUntil sleepUntil_;
  std::optional<TimePoint> lastBegan_;
};

}  // namespace ed::app
