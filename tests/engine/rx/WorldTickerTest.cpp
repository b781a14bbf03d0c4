/*
 * Steps a World and checks that its ticker adds up the step lengths, so 0.5 and 0.25 give times
 * 0.5 and 0.75, and that receivers of the default broker do not carry over to the next World.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/rx/MessageBroker.h"
#include "engine/rx/WorldTicker.h"

using namespace ed;
using namespace ed::rx;

TEST(WorldTicker, TicksWithGameTimeAfterEachUpdate) {
  World world(WorldOptions{});
  auto& ticker = WorldTicker::of(world);
  EXPECT_EQ(&ticker, &WorldTicker::current());
  std::vector<double> times;
  ticker.everyFrame([&] { times.push_back(ticker.now()); });
  world.step(0.5f);
  world.step(0.25f);
  EXPECT_EQ(times, (std::vector<double>{0.5, 0.75}));
}

struct Hello {};

TEST(WorldTicker, ANewWorldStartsWithAnEmptyBroker) {
  int heard = 0;
  {
    World world(WorldOptions{});
    MessageBroker::Default().receive<Hello>().subscribe([&](const Hello&) { ++heard; });
    MessageBroker::Default().publish(Hello{});
  }
  World next(WorldOptions{});
  MessageBroker::Default().publish(Hello{});
  EXPECT_EQ(heard, 1);
}
