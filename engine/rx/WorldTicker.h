#pragma once
// The frame ticker of a world: created on first use, ticked with the world's game time after
// every update, so every-frame watches see what this frame's components changed.
#include "engine/rx/FrameTicker.h"

namespace ed {
class World;
}

namespace ed::rx {

class WorldTicker {
 public:
  static FrameTicker& of(World& world);
  static FrameTicker& current();  // of World::current()
};

}  // namespace ed::rx
