// A window at rest sleeps until the frame whose fixed steps reach the earliest wake the game asked
// for: not a step early (the timer would not be due yet), not an idle tick late.
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

TEST(WorldWake, CountsToTheFixedStepThatReachesTheEarliestWakeAhead) {
  ed::World world(ed::WorldOptions{});
  EXPECT_FALSE(world.untilWake()) << "nothing asked for";
  world.wakeAt(0.5);
  world.wakeAt(0.083);  // the earlier one counts
  world.wakeAt(0.3);
  ASSERT_TRUE(world.untilWake());
  EXPECT_NEAR(*world.untilWake(), 0.1, 1e-9) << "0.083 is reached by the fixed step at 0.1";
  world.step(0.05f);  // fixed clock at 0.04, frame clock at 0.05
  EXPECT_NEAR(*world.untilWake(), 0.05, 1e-6);
  world.step(0.05f);
  EXPECT_FALSE(world.untilWake()) << "reached; the later ones were never more than the earliest";
  world.wakeAt(0.3);
  EXPECT_NEAR(*world.untilWake(), 0.2, 1e-6);
}

TEST(WorldWake, AWakeAskedForAtTheStepThatReachesTheLastOneReplacesIt) {
  ed::World world(ed::WorldOptions{});
  world.wakeAt(0.1);
  while (world.time().fixedTime() < 0.1 - 1e-9) world.step(0.02f);  // to the step at 0.1, give or take rounding
  world.wakeAt(0.25);  // as a timer due at 0.1 asks for its next letter
  ASSERT_TRUE(world.untilWake());
  EXPECT_NEAR(*world.untilWake(), 0.26 - world.time().now(), 1e-6) << "0.25 is reached by the fixed step at 0.26";
}

}  // namespace
