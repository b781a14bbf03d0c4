// Whole-process measurement: CPU used by the game's window at rest, under Xvfb, over 10 seconds,
// in percent of one core: the gallery once its star has stopped turning, and a level's first room
// with its in-level bar (where the video button slides in and out), its opening conversation
// already heard, and the same room under that conversation on a fresh install. Goal: ≤ 3 %. Also reports
// the window process's peak resident memory. Needs Xvfb.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/XvfbWindow.h"

namespace {

namespace fs = std::filesystem;

// Runs the game's window with ARGS, lets it settle for WARMUP seconds, then measures.
void idleWindow(benchmark::State& state, const std::vector<std::string>& args, int warmupSeconds) {
  XvfbWindow window;
  if (!window.ok()) return state.SkipWithError("needs Xvfb");
  for (auto _ : state) {
    pid_t pid = window.startGame(args);
    std::this_thread::sleep_for(std::chrono::seconds(warmupSeconds));
    double before = XvfbWindow::cpuSeconds(pid);
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    double used = XvfbWindow::cpuSeconds(pid) - before;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wall);
    state.counters["cpu_percent_of_one_core"] = 100 * used / wall;
    state.counters["peak_rss_MB"] = XvfbWindow::peakResidentMb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
}
// Start-up and the star's two-second turn, then rest.
void BM_IdleWindow(benchmark::State& state) { idleWindow(state, {"--scene", "gallery", "--fresh-data"}, 4); }
// Start-up, the loading scene's second and the room's opening, then the room as a player leaves
// it: a player who has heard level 1's opening conversation (saved by a headless run first into
// the data folder the window then starts with), so only the video button comes and goes.
void BM_IdleLevelRoom(benchmark::State& state) {
  std::string dir = (fs::temp_directory_path() / ("ed-idle-room-" + std::to_string(getpid()))).string();
  std::string script = dir + ".script";
  std::ofstream(script) << "set-pref level1_1 1\n";
  pid_t prepare = XvfbWindow::spawn({XvfbWindow::beside(), "--headless", "--fresh-data", "--data-dir", dir, "--script", script});
  if (prepare > 0) waitpid(prepare, nullptr, 0);
  idleWindow(state, {"--scene", "gameScene", "--data-dir", dir, "--ad-fill", "0"}, 6);
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::remove(script, ec);
}
// The same room as a new player first finds it, resting under level 1's opening conversation:
// its first line typed out, and "next" typing its arrows in and out for as long as nobody taps.
void BM_IdleUnderOpeningConversation(benchmark::State& state) {
  std::string dir = (fs::temp_directory_path() / ("ed-idle-talk-" + std::to_string(getpid()))).string();
  idleWindow(state, {"--scene", "gameScene", "--data-dir", dir, "--fresh-data", "--ad-fill", "0"}, 6);
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_IdleWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleLevelRoom)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleUnderOpeningConversation)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
