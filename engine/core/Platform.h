#pragma once
// What the program loop needs of a platform: the null one (headless, software rendering into a
// surface) or the SDL window. Platforms register a factory by name; the program picks one.
#include <functional>
#include <memory>
#include <string>

namespace ed {

class World;

class Platform {
 public:
  virtual ~Platform() = default;
  // Attaches the platform's services (renderer, input, audio, device facts) to a new world.
  virtual bool attach(World& world) = 0;
  // Before a world is destroyed (restart): drop everything that points into it.
  virtual void detach(World& world) = 0;
  // Reads pending input and window events into the world; false once the player quits.
  virtual bool pumpEvents(World& world) = 0;
  // Draws the frame; a window waits here for vsync / the frame cap.
  virtual void present(World& world) = 0;
  // The last present kept the frame on screen while the pictures of the next one are decoded.
  virtual bool holding() const { return false; }
  // Seconds to advance the world by this frame (fixed in headless runs).
  virtual float frameDelta() = 0;

  using Factory = std::function<std::unique_ptr<Platform>()>;
  static void registerFactory(const std::string& name, Factory factory);
  static std::unique_ptr<Platform> create(const std::string& name);  // nullptr when unknown
};

// Lets a subsystem install what it needs on every new world (services, listeners) without the
// program knowing it: WorldSetup::add([](World& w) { … }) from a static initialiser.
class WorldSetup {
 public:
  static void add(std::function<void(World&)> setup);
  static void runAll(World& world);
};

}  // namespace ed
