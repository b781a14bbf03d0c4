#pragma once
// Plays a script against the running game, headless, at simulated speed:
//   tap PATH | tap-at X Y | select ITEM | wait SECONDS | expect-pref KEY VALUE | set-pref KEY VALUE |
//   expect-active PATH | expect-inactive PATH | expect-log TEXT | screenshot FILE | restart
// and, for what happens outside the game's clock (a real server answering):
//   wait-real SECONDS (frames while the wall clock runs) | wait-log SECONDS TEXT (frames until a
//   log line contains TEXT, failing after SECONDS of wall-clock time)
// A failed expectation stops the run with the script line and the reason.
// Paced (--paced), each frame begins no earlier than 1/60 s after the one before on the wall clock,
// as on a display, so the workers get a player's real time between taps; game time and every line
// mean the same either way.
#include <functional>
#include <string>
#include <vector>

#include "app/FramePacer.h"
#include "engine/log/Log.h"

namespace ed::app {

class Program;

class ScriptDriver {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit ScriptDriver(Program& program);
  // Runs FILE ("-": standard input); 0 when every line passed.
  int run(const std::string& file);
  // Runs one line; false with WHY when it failed.
  bool execute(const std::string& line, std::string& why);

 private:
  // One frame of the game, at the display's pace when paced; INPUT (a tap) is played in its input
  // phase, as a device's events are, so that what it sets off counts in the frame.
  void frame(const std::function<void()>& input = {});
  bool tap(const std::vector<std::string>& args, std::string& why);
  bool expectPref(const std::string& key, const std::string& value, std::string& why);
  bool setPref(const std::string& key, const std::string& value);
  void wait(double seconds);
  // Plays frames, the wall clock running between them, until DONE holds or SECONDS have passed.
  bool waitReal(double seconds, const std::function<bool()>& done);

  Program& program_;
  bool paced_;
  FramePacer pacer_;
  LogCapture log_;
};

}  // namespace ed::app
