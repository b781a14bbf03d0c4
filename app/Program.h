#pragma once
// One run of the binary: a content tool, a headless run (optionally scripted) or a window.
#include <functional>
#include <memory>

#include "app/FrameTimesFile.h"
#include "app/Settings.h"

namespace ed {
class Platform;
class World;
}  // namespace ed

namespace ed::app {

class Program {
 public:
  Program(int argc, char** argv);
  explicit Program(Settings settings);
  ~Program();
  int run();

  // Creates the platform and starts the first world on the settings' data directory (an empty
  // one keeps the preference store in memory); runs nothing. Tools that drive the game call it.
  bool open();
  // A new program start on the same data directory (the script's "restart").
  bool restart();
  World& world() { return *world_; }
  Platform* platform() { return platform_.get(); }
  const Settings& settings() const { return settings_; }
  // Advances one frame: input, update, draw. DT > 0: a frame of that many seconds instead of
  // the platform's own (the level solver plays in larger steps). INPUT, when given, is played
  // after the platform's events, in the frame's input phase (a script's tap).
  bool frame(float dt = 0, const std::function<void()>& input = {});
  // Tells the frame times file (--frame-times) which script line the next frames play.
  void playingScriptLine(int number) {
    if (frameTimes_) frameTimes_->setScriptLine(number);
  }

 private:
  int runGame();
  bool startWorld();
  void stopWorld();

  Settings settings_;
  int argc_;
  char** argv_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<World> world_;
  std::unique_ptr<FrameTimesFile> frameTimes_;  // --frame-times
};

}  // namespace ed::app
