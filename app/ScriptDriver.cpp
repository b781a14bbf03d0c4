/*
 * Runs a text script against the game, one line at a time, and stops at the first line that fails.
 * run() reads the lines and hands each to execute(), which carries out the built-in commands and
 * passes other names to ScriptCommands. The driver plays its frames through frame(), so pacing
 * applies to them alike. A failing command returns false and leaves its reason in WHY, which run()
 * prints with the line. The log capture lives as long as the driver, so an expectation can match a
 * line logged earlier in the script.
 */
#include "app/ScriptDriver.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/Program.h"
#include "engine/core/ScreenshotService.h"
#include "engine/core/ScriptCommands.h"
#include "engine/core/TapService.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"

namespace ed::app {
namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Everything after the first N words, as written.
std::string rest(const std::string& line, int n) {
  // For the line "wait-log 5 a  b" and n = 2 the loop stops at 8, then at 10, and the text from 11
  // on comes back with its double space.
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string::npos) return "";
  }
  at = line.find_first_not_of(" \t", at);
  if (at == std::string::npos) return "";
  std::string r = line.substr(at);
  while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r')) r.pop_back();
  return r;
}

}  // namespace

ScriptDriver::ScriptDriver(Program& program)
    : program_(program),
      paced_(program.settings().paced),
      pacer_(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(kFrame))) {}

void ScriptDriver::frame(const std::function<void()>& input) {
  if (paced_) pacer_.awaitNextFrame();
  program_.frame(0, input);
}

int ScriptDriver::run(const std::string& file) {
  std::ifstream in;
  std::istream* src = &std::cin;
  if (file != "-") {
    in.open(file);
    if (!in) {
      std::fprintf(stderr, "cannot read script %s\n", file.c_str());
      return 2;
    }
    src = &in;
  }
  frame();  // the first scene loads at the end of the first frame
  int number = 0;
  for (std::string line; std::getline(*src, line);) {
    program_.playingScriptLine(++number);
    std::string why;
    if (!execute(line, why)) {
      std::fprintf(stderr, "%s:%d: %s\n  %s\n", file.c_str(), number, why.c_str(), line.c_str());
      return 1;
    }
  }
  return 0;
}

void ScriptDriver::wait(double seconds) {
  World& w = program_.world();
  // The small margin absorbs rounding in the summed frame times: 0.5 s is 30 frames, and a clock a
  // hair short of it would otherwise cost a 31st. The loop plays at least one frame, even for 0 s.
  double until = w.time().now() + seconds - 1e-6;
  do frame();
  while (w.time().now() < until);
}

bool ScriptDriver::waitReal(double seconds, const std::function<bool()>& done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    frame();
    if (done && done()) return true;
    // Paced, frame() has already waited; unpaced, the sleep keeps the loop from racing through
    // many frames of game time while the wall clock barely moves.
    if (!paced_) std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
  }
  // Time is up: a plain wait has succeeded, a wait for a condition has failed.
  return !done;
}

bool ScriptDriver::tap(const std::vector<std::string>& args, std::string& why) {
  World& w = program_.world();
  auto* taps = w.service<TapService>();
  if (!taps) return why = "no input system to tap with", false;
  if (args[0] == "tap-at") {
    if (args.size() != 3) return why = "tap-at needs X Y", false;
    Vec2 at{float(std::atof(args[1].c_str())), float(std::atof(args[2].c_str()))};
    frame([&] { taps->tapAt(at); });
    return true;
  }
  if (args.size() != 2) return why = "tap needs a node path", false;
  Node* node = w.find(args[1]);
  if (!node) return why = "no node " + args[1], false;
  bool tapped = false;
  // The lambda writes to locals by reference, so it has to run before frame() returns; if it is
  // not called, the tap counts as failed.
  frame([&] { tapped = taps->tap(*node, why); });
  return tapped;
}

bool ScriptDriver::expectPref(const std::string& key, const std::string& value, std::string& why) {
  Preferences& prefs = program_.world().prefs();
  // A default that no real text should equal tells a missing text from an empty one. The literal
  // is in two pieces because the escape would otherwise take the a and b of "absent" as hex
  // digits.
  static const std::string kAbsent = "\x01" "absent";
  std::string text = prefs.getString(key, kAbsent);
  // A key without text is read as an integer and compared as text, so 4 matches 4 but not 04; a
  // missing key matches the value (absent).
  std::string actual = text != kAbsent ? text : prefs.hasKey(key) ? std::to_string(prefs.getInt(key)) : "(absent)";
  if (actual == value) return true;
  why = "preference " + key + " is " + actual + ", expected " + value;
  return false;
}

// A walkthrough of a later level starts from the saved state a player who got there would have
// (for example "set-pref curLevel 4" then "restart"), so it does not replay every earlier level.
// Whole numbers are stored as integers, anything else as text, as the game itself stores them.
bool ScriptDriver::setPref(const std::string& key, const std::string& value) {
  Preferences& prefs = program_.world().prefs();
  char* end = nullptr;
  long number = std::strtol(value.c_str(), &end, 10);
  // The number must reach the end of the value: -7 is stored as an integer, 4a and 2.5 as text.
  // The range check keeps the cast below from changing the number.
  bool whole = !value.empty() && *end == '\0' && number >= INT_MIN && number <= INT_MAX;
  if (whole) prefs.setInt(key, static_cast<int>(number));
  else prefs.setString(key, value);
  return true;
}

bool ScriptDriver::execute(const std::string& line, std::string& why) {
  auto args = words(line);
  if (args.empty() || args[0][0] == '#') return true;
  const std::string& cmd = args[0];
  World& w = program_.world();
  if (cmd == "tap" || cmd == "tap-at") return tap(args, why);
  if (cmd == "wait") {
    if (args.size() != 2) return why = "wait needs SECONDS", false;
    wait(std::atof(args[1].c_str()));
    return true;
  }
  if (cmd == "wait-real") {
    if (args.size() != 2) return why = "wait-real needs SECONDS", false;
    return waitReal(std::atof(args[1].c_str()), {});
  }
  if (cmd == "wait-log") {
    if (args.size() < 3) return why = "wait-log needs SECONDS TEXT", false;
    std::string text = rest(line, 2);
    if (waitReal(std::atof(args[1].c_str()), [&] { return log_.contains(text); })) return true;
    return why = "no log line contains \"" + text + "\" after " + args[1] + " s", false;
  }
  if (cmd == "expect-pref") {
    if (args.size() < 3) return why = "expect-pref needs KEY VALUE", false;
    return expectPref(args[1], rest(line, 2), why);
  }
  if (cmd == "set-pref") {
    if (args.size() < 3) return why = "set-pref needs KEY VALUE", false;
    return setPref(args[1], rest(line, 2));
  }
  if (cmd == "expect-active" || cmd == "expect-inactive") {
    if (args.size() != 2) return why = cmd + " needs a node path", false;
    Node* n = w.find(args[1]);
    // A missing node counts as inactive, so expect-inactive passes for it and expect-active fails.
    bool active = n && n->activeInHierarchy();
    if (active == (cmd == "expect-active")) return true;
    why = args[1] + (n ? (active ? " is active" : " is inactive") : " does not exist");
    return false;
  }
  if (cmd == "expect-log") {
    std::string text = rest(line, 1);
    if (log_.contains(text)) return true;
    return why = "no log line contains \"" + text + "\"", false;
  }
  if (cmd == "screenshot") {
    if (args.size() != 2) return why = "screenshot needs FILE", false;
    auto* shots = w.service<ScreenshotService>();
    if (!shots) return why = "no renderer to take a screenshot with (the null platform draws nothing; run with --headless)", false;
    return shots->screenshot(args[1]) || (why = "could not write " + args[1], false);
  }
  if (cmd == "restart") {
    if (!program_.restart()) return why = "the platform could not start again", false;
    // As at the start of run(), the first scene loads at the end of this frame.
    frame();
    return true;
  }
  // Looked up last, so a built-in command wins over a registered one of the same name.
  if (const ScriptCommands::Command* ext = ScriptCommands::find(cmd)) {
    std::vector<std::string> params(args.begin() + 1, args.end());
    // Such a command is called between frames and, if it succeeds, followed by one; the others run
    // in a frame's input phase, as taps do.
    if (ext->timing == ScriptCommands::Timing::OwnFrames) {
      if (!ext->fn(w, params, why)) return false;
      frame();
      return true;
    }
    bool done = false;
    frame([&] { done = ext->fn(w, params, why); });
    return done;
  }
  why = "unknown command " + cmd;
  return false;
}

}  // namespace ed::app
