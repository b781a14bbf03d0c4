#pragma once
// Plays a script against the running game, headless, at simulated speed:
//   tap PATH | tap-at X Y | select ITEM | wait SECONDS | expect-pref KEY VALUE | set-pref KEY VALUE |
//   expect-active PATH | expect-inactive PATH | expect-log TEXT | screenshot FILE | restart
// and, for what happens outside the game's clock (a real server answering):
//   wait-real SECONDS (frames while the wall clock runs) | wait-log SECONDS TEXT (frames until a
//   log line contains TEXT, failing after SECONDS of wall-clock time)
// A failed expectation stops the run with the script line and the reason.
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace ed::app {

class Program;

class ScriptDriver {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit ScriptDriver(Program& program) : program_(program) {}
  // Runs FILE ("-": standard input); 0 when every line passed.
  int run(const std::string& file);
  // Runs one line; false with WHY when it failed.
  bool execute(const std::string& line, std::string& why);

 private:
  bool tap(const std::vector<std::string>& args, std::string& why);
  bool expectPref(const std::string& key, const std::string& value, std::string& why);
  bool setPref(const std::string& key, const std::string& value);
  void wait(double seconds);
  // Plays frames, the wall clock running between them, until DONE holds or SECONDS have passed.
  bool waitReal(double seconds, const std::function<bool()>& done);

  Program& program_;
  LogCapture log_;
};

}  // namespace ed::app
