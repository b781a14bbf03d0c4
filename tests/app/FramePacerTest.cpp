// A paced frame begins a period after the last one began, and a late one is not made up for.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "app/FramePacer.h"

namespace ed::app {
namespace {

using namespace std::chrono_literals;

struct FakeClock {
  FramePacer::TimePoint now{};
  std::vector<FramePacer::TimePoint> beginnings;

  // A frame begins, then works for WORK.
  void frame(FramePacer& pacer, std::chrono::nanoseconds work) {
    pacer.awaitNextFrame();
    beginnings.push_back(now);
    now += work;
  }
  std::chrono::nanoseconds sinceStart(size_t frame) const { return beginnings[frame] - beginnings[0]; }
};

FramePacer pacerOn(FakeClock& clock, std::chrono::nanoseconds oversleep = 0ns) {
  return FramePacer(
      16ms, [&clock] { return clock.now; },
      [&clock, oversleep](FramePacer::TimePoint until) { clock.now = std::max(clock.now, until) + oversleep; });
}

TEST(FramePacerTest, FramesBeginAPeriodApartAndALateOneIsNotMadeUpFor) {
  FakeClock clock;
  FramePacer pacer = pacerOn(clock);
  clock.frame(pacer, 0ms);   // the first begins at once
  clock.frame(pacer, 2ms);   // short: the next waits for its turn
  clock.frame(pacer, 50ms);  // long: the next begins as soon as it ends ...
  clock.frame(pacer, 1ms);   // ... and the one after a period later, not at once to catch up
  clock.frame(pacer, 0ms);
  EXPECT_EQ(clock.sinceStart(1), 16ms);
  EXPECT_EQ(clock.sinceStart(2), 32ms);
  EXPECT_EQ(clock.sinceStart(3), 82ms);
  EXPECT_EQ(clock.sinceStart(4), 98ms);
}

TEST(FramePacerTest, ASleepThatOverranPushesTheNextFrameBack) {
  FakeClock clock;
  FramePacer pacer = pacerOn(clock, 3ms);
  for (int i = 0; i < 3; ++i) clock.frame(pacer, 1ms);
  EXPECT_EQ(clock.sinceStart(1), 19ms);
  EXPECT_EQ(clock.sinceStart(2), 38ms);  // never closer than a period to the frame before
}

}  // namespace
}  // namespace ed::app
