// The game in a real window under Xvfb: clicks sent with xdotool reach the widgets, the session
// is recorded, and the recording replays headless to the same state. Skipped on a machine
// without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Program.h"

extern char** environ;

// SDL's video start-up asks the session bus about screensavers and input methods; libdbus keeps
// that connection for the life of the process, which the leak checker would count against us.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace ed::test {
namespace {

namespace fs = std::filesystem;

// The first X display number from FIRST on that no server holds.
std::string freeDisplay(int first) {
  int n = first;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) ++n;
  return ":" + std::to_string(n);
}

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

int runProgram(std::vector<std::string> args) {
  args.insert(args.begin(), "eightdoors");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  app::Program program(int(args.size()), argv.data());
  return program.run();
}

class WindowSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (run("command -v Xvfb").empty() || run("command -v xdotool").empty()) GTEST_SKIP() << "needs Xvfb and xdotool";
    display_ = freeDisplay(90 + getpid() % 100);
    std::string socket = "/tmp/.X11-unix/X" + display_.substr(1);
    std::vector<std::string> args = {"Xvfb", display_, "-screen", "0", "1600x900x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawnp(&xvfb_, "Xvfb", nullptr, nullptr, argv.data(), environ), 0);
    for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(fs::exists(socket)) << "Xvfb did not start";
    dir_ = fs::temp_directory_path() / ("ed-window-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);      // the mixer runs, with no sound card needed
    setenv("SDL_RENDER_DRIVER", "software", 1);  // Xvfb has no GPU: the software fallback draws
    // Held for the rest of the test run: SDL would unload its X11 libraries when the game's
    // window platform quits video, leaving what they allocated unreachable for the leak checker.
    static const bool videoHeld = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ASSERT_TRUE(videoHeld) << SDL_GetError();
  }
  void TearDown() override {
    if (xvfb_ > 0) kill(xvfb_, SIGTERM), waitpid(xvfb_, nullptr, 0);
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  std::string xdotool(const std::string& args) { return run("DISPLAY=" + display_ + " xdotool " + args + " 2>&1"); }

  pid_t xvfb_ = 0;
  std::string display_;
  fs::path dir_;
};

TEST_F(WindowSessionTest, ClicksInTheWindowAreRecordedAndReplayHeadless) {
  const char* shipped = std::getenv("ED_ASSETS");
  std::string assets = shipped ? shipped : ED_ASSETS_DIR;
  std::string record = (dir_ / "session.script").string();
  // The player: three clicks on the gallery's button and a drag of its slider.
  std::thread player([&] {
    std::string window = xdotool("search --sync --name \"Eight Doors\"");
    window = window.substr(0, window.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int i = 0; i < 3; ++i) {
      xdotool("mousemove --window " + window + " 810 320 click 1");
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    xdotool("mousemove --window " + window + " 700 410 mousedown 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    xdotool("mousemove --window " + window + " 760 410");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    xdotool("mousemove --window " + window + " 880 410 mouseup 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  int status = runProgram({"--scene", "gallery", "--assets", assets, "--data-dir", (dir_ / "data").string(), "--record", record});
  player.join();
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
