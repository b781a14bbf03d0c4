#pragma once
// Plays a script against the running game, headless, at simulated speed:
//   tap PATH | tap-at X Y | select ITEM | wait SECONDS | expect-pref KEY VALUE |
//   expect-active PATH | expect-inactive PATH | expect-log TEXT | screenshot FILE | restart
// A failed expectation stops the run with the script line and the reason.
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

  Program& program_;
  LogCapture log_;
};

}  // namespace ed::app
