// Whole-process measurement: CPU used by the game's window at rest, under Xvfb, over 10 seconds,
// in percent of one core: the gallery once its star has stopped turning, and a level's first room
// with its in-level bar (where the video button slides in and out), its opening conversation
// already heard. Goal: ≤ 3 %. Also reports
// the window process's peak resident memory. Needs Xvfb.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The first X display number from FIRST on that no server holds.
std::string freeDisplay(int first) {
  int n = first;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) ++n;
  return ":" + std::to_string(n);
}

pid_t spawn(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// User and system CPU seconds the process has used so far.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string f;
  double ticks = 0;
  for (int i = 3; fields >> f && i <= 15; ++i)
    if (i == 14 || i == 15) ticks += std::stod(f);
  return ticks / double(sysconf(_SC_CLK_TCK));
}

double peakResidentMb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// Runs the game's window with ARGS, lets it settle for WARMUP seconds, then measures.
void idleWindow(benchmark::State& state, std::vector<std::string> args, int warmupSeconds) {
  std::string display = freeDisplay(150 + getpid() % 50);
  pid_t xvfb = spawn({"Xvfb", display, "-screen", "0", "1600x900x24", "-nolisten", "tcp"});
  if (xvfb < 0) return state.SkipWithError("needs Xvfb");
  std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
  for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  setenv("DISPLAY", display.c_str(), 1);
  std::string game = (fs::read_symlink("/proc/self/exe").parent_path() / "eightdoors").string();
  for (auto _ : state) {
    args.insert(args.begin(), game);
    pid_t pid = spawn(args);
    args.erase(args.begin());
    std::this_thread::sleep_for(std::chrono::seconds(warmupSeconds));
    double before = cpuSeconds(pid);
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    double used = cpuSeconds(pid) - before;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(wall);
    state.counters["cpu_percent_of_one_core"] = 100 * used / wall;
    state.counters["peak_rss_MB"] = peakResidentMb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  kill(xvfb, SIGTERM);
  waitpid(xvfb, nullptr, 0);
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
  std::string game = (fs::read_symlink("/proc/self/exe").parent_path() / "eightdoors").string();
  pid_t prepare = spawn({game, "--headless", "--fresh-data", "--data-dir", dir, "--script", script});
  if (prepare > 0) waitpid(prepare, nullptr, 0);
  idleWindow(state, {"--scene", "gameScene", "--data-dir", dir, "--ad-fill", "0"}, 6);
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::remove(script, ec);
}
BENCHMARK(BM_IdleWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleLevelRoom)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
