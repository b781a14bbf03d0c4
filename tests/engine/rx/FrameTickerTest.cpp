/*
 * Ticks a FrameTicker by hand with chosen times and collects what its value watches and per-frame
 * actions deliver. The tests also follow watchCount to see a watch leave on dispose or at the end
 * of its stream.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/rx/FrameTicker.h"

using namespace ed::rx;

TEST(FrameTicker, WatchEmitsTheFirstValueThenOnlyChangesOncePerFrame) {
  FrameTicker ticker;
  int counter = 0;
  std::vector<int> seen;
  // The first value is read at subscription: counter is already 2 at the first tick, yet seen
  // begins with 0. The tick at 0.2 finds 2 again and adds nothing.
  auto sub = ticker.everyValueChanged<int>([&] { return counter; }).subscribe([&](int v) { seen.push_back(v); });
  counter = 1;
  counter = 2;  // two changes within a frame are seen as one
  ticker.tick(0.1);
  ticker.tick(0.2);
  counter = 3;
  ticker.tick(0.3);
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 3}));
  sub.dispose();
  EXPECT_EQ(ticker.watchCount(), 0);
}

TEST(FrameTicker, AWatchThatEndsLeavesTheTicker) {
  FrameTicker ticker;
  bool ready = false;
  int fired = 0;
  ticker.everyValueChanged<bool>([&] { return ready; })
      .where([](bool v) { return v; })
      .first()
      .subscribe([&](bool) { ++fired; });
  // A false value passes no further than where, so the watch stays until true reaches first(). The
  // second rise, before tick 4, finds no watch and fired stays 1.
  ticker.tick(1);
  EXPECT_EQ(ticker.watchCount(), 1);
  ready = true;
  ticker.tick(2);
  ready = false;
  ticker.tick(3);
  ready = true;
  ticker.tick(4);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(ticker.watchCount(), 0);
}

TEST(FrameTicker, ActionsMayAddAndDisposeWatchesWhileTicking) {
  FrameTicker ticker;
  std::vector<std::string> log;
  Subscription b;
  Subscription a = ticker.everyFrame([&] {
    log.push_back("a");
    if (log.size() == 1) b = ticker.everyFrame([&] { log.push_back("b"); });
    else a.dispose();
  });
  ticker.tick(1);  // b joins during this tick and first runs at the next
  ticker.tick(2);
  ticker.tick(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "b"}));
}

TEST(FrameTicker, StreamsOutliveTheTickerSafely) {
  auto ticker = std::make_unique<FrameTicker>();
  ticker->tick(42);
  auto clock = ticker->clock();
  auto watch = ticker->everyValueChanged<int>([] { return 1; });
  auto sub = watch.subscribe([](int) {});
  // From here the clock, the stream and the handle outlive their ticker. The clock keeps the last
  // time, 42, and a later subscribe does not even deliver the first value.
  ticker.reset();
  sub.dispose();
  EXPECT_EQ(clock(), 42);
  int seen = 0;
  watch.subscribe([&](int) { ++seen; });
  EXPECT_EQ(seen, 0);
}
