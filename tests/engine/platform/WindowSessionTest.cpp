// The game in a real window under Xvfb: clicks sent with xdotool reach the widgets, the session
// is recorded, and the recording replays headless to the same state. Skipped on a machine
// without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/Program.h"
#include "engine/log/Log.h"
#include "tests/engine/sdk/TempDir.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/XvfbServer.h"

// SDL's video start-up asks the session bus about screensavers and input methods; libdbus keeps
// that connection for the life of the process, which the leak checker would count against us.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace ed::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Long enough for a sanitized build on a machine busy with other builds; a step that passes
// returns as soon as it has happened.
constexpr auto kPatience = 60s;

int runProgram(std::vector<std::string> args) {
  args.insert(args.begin(), "eightdoors");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  app::Program program(int(args.size()), argv.data());
  return program.run();
}

// The game's log lines as they come, from whichever thread writes them, for the player to wait on.
class LogWatch {
 public:
  LogWatch() : sink_(Log::addSink([this](LogLevel, std::string_view line) {
                 std::lock_guard lock(mutex_);
                 lines_.emplace_back(line);
                 changed_.notify_all();
               })) {}
  ~LogWatch() { Log::removeSink(sink_); }
  bool waitFor(const std::string& line) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience, [&] { return std::find(lines_.begin(), lines_.end(), line) != lines_.end(); });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  int sink_;
};

class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ChildProcess::installed("Xvfb") || !ChildProcess::installed("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    xvfb_ = std::make_unique<XvfbServer>();
    ASSERT_TRUE(xvfb_->ok()) << xvfb_->error();
    setenv("DISPLAY", xvfb_->display().c_str(), 1);  // for the game and for xdotool
    setenv("SDL_AUDIODRIVER", "dummy", 1);      // the mixer runs, with no sound card needed
    setenv("SDL_RENDER_DRIVER", "software", 1);  // Xvfb has no GPU: the software fallback draws
    // Held for the rest of the test run: SDL would unload its X11 libraries when the game's
    // window platform quits video, leaving what they allocated unreachable for the leak checker.
    static const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ASSERT_TRUE(videoHeld) << SDL_GetError();
  }

  bool xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return ChildProcess::run(std::move(args)).succeeded();
  }

  // The id of the game's window. A search can die of an X error when some window goes away
  // while it looks (SDL makes and drops windows of its own as it starts); it is asked again.
  std::string gameWindow() {
    for (auto deadline = std::chrono::steady_clock::now() + kPatience; std::chrono::steady_clock::now() < deadline;) {
      std::istringstream found(ChildProcess::run({"xdotool", "search", "--name", "^Eight Doors$"}).output);
      for (std::string id; std::getline(found, id);)
        if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos) return id;
      std::this_thread::sleep_for(100ms);
    }
    return "";
  }

  std::unique_ptr<XvfbServer> xvfb_;
  TempDir dir_;
};

bool fileHas(const std::string& file, const std::string& text) {
  std::ifstream in(file);
  std::stringstream content;
  content << in.rdbuf();
  return content.str().find(text) != std::string::npos;
}

TEST_F(WindowSessionTest, ClicksInTheWindowAreRecordedAndReplayHeadless) {
  const char* shipped = std::getenv("ED_ASSETS");
  std::string assets = shipped ? shipped : ED_ASSETS_DIR;
  std::string record = dir_.path() + "/session.script";
  LogWatch log;
  // The player: three clicks on the gallery's button and a drag of its slider, each step once
  // the game has answered the one before, and the window closed once the recording has the drag.
  std::string failed;
  std::thread player([&] {
    // The window is looked for once the gallery is up: SDL may replace the window it first
    // made when it sets up its renderer.
    std::string window;
    if (!log.waitFor("gallery: ready")) failed = "the gallery did not come up";
    else if ((window = gameWindow()).empty()) failed = "no window named \"Eight Doors\" came up";
    auto click = [&](int x, int y, const char* then) {
      return xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), then, "1"});
    };
    for (int i = 1; i <= 3 && failed.empty(); ++i)
      if (!click(810, 320, "click") || !log.waitFor("gallery: Button clicked " + std::to_string(i) + "×"))
        failed = "click " + std::to_string(i) + " on the button was not heard";
    if (failed.empty() && !(click(700, 410, "mousedown") && xdotool({"mousemove", "--window", window, "760", "410"}) &&
                            click(880, 410, "mouseup")))
      failed = "the drag could not be sent";
    for (auto deadline = std::chrono::steady_clock::now() + kPatience;
         failed.empty() && !fileHas(record, "pointer-up 880.0 410.0"); std::this_thread::sleep_for(50ms))
      if (std::chrono::steady_clock::now() > deadline) failed = "the drag's end was not recorded";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  int status = runProgram({"--scene", "gallery", "--assets", assets, "--data-dir", dir_.path() + "/data", "--record", record});
  player.join();
  ASSERT_EQ(failed, "");
  ASSERT_EQ(status, 0);

  std::ifstream in(record);
  std::stringstream recorded;
  recorded << in.rdbuf();
  std::string script = recorded.str();
  EXPECT_EQ(std::count(script.begin(), script.end(), '\n') > 5, true) << script;
  EXPECT_NE(script.find("tap-at 810.0 320.0"), std::string::npos) << script;
  EXPECT_NE(script.find("pointer-up 880.0 410.0"), std::string::npos) << script;

  std::ofstream(record, std::ios::app) << "expect-pref galleryClicks 3\n"
                                       << "expect-log gallery: Button clicked 3×\n"
                                       << "expect-log gallery: Slider 0.73\n";
  EXPECT_EQ(runProgram({"--headless", "--fresh-data", "--scene", "gallery", "--assets", assets, "--script", record}), 0)
      << script;
}

}  // namespace
}  // namespace ed::test
