// Every frame of the level walkthroughs, drawn: each tests/scenarios/level*.script is played by
// `eightdoors --headless --frame-times FILE`, which draws every frame (not only screenshots) and
// writes the wall time of each frame (input, update and drawing) with the scene it ran in.
// Reported per level over the repetitions: the median frame, the 99th percentile, the worst
// frame after the level's first one (which builds the level and may take longer), and the
// program's peak resident memory.
// Goals: no frame above 16.7 ms after the level's first frame; median drawn frame ≤ 1.5 ms;
// peak RSS ≤ 120 MB.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path here() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct FrameTime {
  double ms;
  std::string scene;
};

struct Run {
  std::vector<FrameTime> frames;
  double peakMb = 0;
};

Run play(const fs::path& script) {
  fs::path times = fs::temp_directory_path() / ("ed-frame-times-" + std::to_string(getpid()) + ".txt");
  std::string program = (here() / "eightdoors").string(), file = times.string(), scriptFile = script.string();
  const char* argv[] = {program.c_str(), "--headless", "--fresh-data", "--ad-fill", "0", "--frame-times",
                        file.c_str(),    "--script",   scriptFile.c_str(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  Run run;
  int status = 1;
  struct rusage usage {};
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ) == 0) wait4(pid, &status, 0, &usage);
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(times);
  for (FrameTime f; in >> f.ms && std::getline(in >> std::ws, f.scene);) run.frames.push_back(f);
  fs::remove(times);
  if (status != 0) run.frames.clear();
  run.peakMb = double(usage.ru_maxrss) / 1024;
  return run;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void BM_LevelWalkthrough(benchmark::State& state, fs::path script) {
  for (auto _ : state) {
    Run run = play(script);
    const std::vector<FrameTime>& frames = run.frames;
    if (frames.empty()) {
      state.SkipWithError(("the walkthrough failed: " + script.string()).c_str());
      break;
    }
    std::vector<double> all;
    double worstInLevel = 0;
    bool levelStarted = false;
    std::string previous;
    for (const FrameTime& f : frames) {
      all.push_back(f.ms);
      bool firstOfLevel = f.scene == "gameScene" && previous != "gameScene";
      if (f.scene == "gameScene" && !firstOfLevel) worstInLevel = std::max(worstInLevel, f.ms), levelStarted = true;
      previous = f.scene;
    }
    state.SetIterationTime(std::accumulate(all.begin(), all.end(), 0.0) / 1000);
    state.counters["frames"] = double(all.size());
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["worst_in_level_ms"] = levelStarted ? worstInLevel : 0;
    state.counters["peak_rss_MB"] = run.peakMb;
  }
}

const bool registered = [] {
  fs::path scenarios = fs::path(ED_ASSETS_DIR).parent_path() / "tests" / "scenarios";
  std::vector<fs::path> scripts;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(scenarios, ec))
    if (e.path().filename().string().rfind("level", 0) == 0 && e.path().extension() == ".script") scripts.push_back(e.path());
  std::sort(scripts.begin(), scripts.end());
  for (auto& s : scripts)
    benchmark::RegisterBenchmark(("BM_LevelWalkthrough/" + s.stem().string()).c_str(), BM_LevelWalkthrough, s)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
