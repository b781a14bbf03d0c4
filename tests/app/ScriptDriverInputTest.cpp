// A script's taps and input commands are played inside the frame that follows them, in its input
// phase, as a device's events are: what they set off (a view built, a save) is in that frame's
// time, not between frames where the frame times file and the pacer would not see it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Program.h"
#include "engine/core/ScriptCommands.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempAssets.h"

namespace ed::app {
namespace {

constexpr int kNapMs = 40;

// An input command that takes a known time: a tap whose handlers are slow.
const bool napRegistered = (ScriptCommands::add("test-slow-input",
                                                [](World&, const std::vector<std::string>&, std::string&) {
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(kNapMs));
                                                  return true;
                                                }),
                            true);

struct Line {
  double wallMs = 0, inputMs = 0;
  int scriptLine = 0;
};

// Plays SCRIPT on the home screen and reads back the frame times file, one entry a frame (its
// first frame, before line 1, loads the scene).
std::vector<Line> framesOf(const std::vector<std::string>& script) {
  test::TempAssets dir;
  std::string times = dir.path() + "/times.txt", play = dir.path() + "/play.script";
  {
    std::ofstream out(play);
    for (const std::string& line : script) out << line << '\n';
  }
  std::vector<std::string> args = {"eightdoors",  "--platform", "null", "--script",      play,  "--data-dir",
                                   dir.path() + "/data", "--no-servers", "--ad-fill", "0", "--frame-times", times};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  Settings s = Settings::parse(int(argv.size()), argv.data());
  Resources::setRoot(s.assetsDir);
  EXPECT_EQ(Program(s).run(), 0);
  std::vector<Line> frames;
  std::ifstream in(times);
  for (std::string text; std::getline(in, text);) {
    std::istringstream fields(text);
    Line l;
    double cpu = 0;
    fields >> l.wallMs >> cpu >> l.inputMs;
    for (int skip = 0; skip < 6; ++skip) fields >> cpu;  // update, draw, draw cpu, waits, draw waits, held
    fields >> l.scriptLine;
    frames.push_back(l);
  }
  return frames;
}

TEST(ScriptDriverInputTest, AnInputCommandIsPlayedInTheInputPhaseOfTheFrameAfterIt) {
  std::vector<Line> frames = framesOf({"wait 0.1", "test-slow-input", "wait 0.05"});
  int napFrames = 0;
  for (const Line& f : frames) {
    if (f.scriptLine != 2) continue;
    ++napFrames;
    EXPECT_GE(f.inputMs, kNapMs) << "the command's time is in the frame's input phase";
    EXPECT_GE(f.wallMs, kNapMs);
  }
  EXPECT_EQ(napFrames, 1) << "one frame for the command, numbered with its script line";
}

}  // namespace
}  // namespace ed::app
