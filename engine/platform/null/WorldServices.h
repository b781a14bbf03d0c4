#pragma once
// What every platform gives a world, window or not: the device facts (with --lang and --offline
// from the command line; web addresses logged, not opened), the event system over the canvases
// and taps through it. The platforms add drawing, sound and their own input on top.
namespace ed {

class Device;
class EventSystem;
class World;

class WorldServices {
 public:
  static void install(World& world, int screenWidth, int screenHeight);
  // Drops what the platform installed before the world goes (restart).
  static void remove(World& world);
};

}  // namespace ed
