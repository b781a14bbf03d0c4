/*
 * Finds a world's frame ticker or registers one, ticked once at creation and then hooked after
 * each update; a found ticker gets no second hook.
 */
#include "engine/rx/WorldTicker.h"

#include <memory>

#include "engine/core/World.h"

namespace ed::rx {

FrameTicker& WorldTicker::of(World& world) {
  if (auto* ticker = world.service<FrameTicker>()) return *ticker;
  auto* ticker = world.setService(std::make_shared<FrameTicker>());
  ticker->tick(world.time().now());
  world.addFrameHook(FramePhase::AfterUpdate, [&world, ticker] { ticker->tick(world.time().now()); });
  return *ticker;
}

FrameTicker& WorldTicker::current() { return of(World::current()); }

}  // namespace ed::rx
