// Every frame of the level walkthroughs, drawn: each tests/scenarios/level*.script is played by
// `eightdoors --headless --frame-times FILE`, which draws every frame (not only screenshots) and
// writes each frame's wall and main-thread processor time, its phases, the scene it ran in and
// what it logged (app/FrameTimesFile.h).
// Reported per level over the repetitions: the median frame, the 99th percentile, the worst
// frame in a level (a level's frames run from the one after the first that shows it, the one that
// builds it or the last of the frames held after that one, to the one that leaves it) with its
// processor time, how many in-level frames were over 16.7 ms and how many of those worked that
// long (their processor time over the line too; the others lost the processor to other work on
// the machine, or waited for a worker's picture: WAITS tells), and the program's peak resident
// memory, and, so that frames held for a view's pictures (the window keeps the last frame while
// the workers decode them) hide nothing, how many in-level frames were held and the longest time
// from a tap to its view being shown: from the start of the frame whose input it was to the end of
// the frame that showed it, the frames held in between included (a frame not held shows its own
// input). Each frame over the line is also written to standard error: level, run, frame, the
// script line it was played for, times,
// the phase that took longest and what ran in it (its log lines), so a reader can find its cause.
// WAITED counts the in-level frames whose drawing slept a millisecond or more on the decoding
// workers (a picture one of them had begun), over the line or not.
// --paced plays each walkthrough with `eightdoors --paced`: its frames 1/60 s apart on the wall
// clock, as a display shows them, so the workers get the real time a player's waits give them
// between taps (a plain run plays the frames back to back, and a wait of seconds is gone in
// a fraction of one). A paced run takes the walkthrough's game time (level1 nearly three
// minutes) and little processor, so levels are best run side by side, one process each:
//   for l in 1 2 3 4 5 6 7 8; do ./bench_walkthrough --paced --benchmark_filter=/level$l/ & done
// and level1's runs split over processes with --runs 1. --runs N: repetitions per level (5).
// Goals: no frame above 16.7 ms after the level's first frame; median drawn frame ≤ 1.5 ms;
// peak RSS ≤ 120 MB.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr double kFrameLineMs = 16.7;

bool paced = false;
int runsPerLevel = 5;

fs::path here() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Frame {
  double wallMs = 0, cpuMs = 0;
  double phaseMs[3] = {};  // input, update, draw
  double drawCpuMs = 0;
  long waits = 0, drawWaits = 0;
  int held = 0, line = 0;  // line: the script line it was played for
  std::string scene, what;

  const char* longestPhase() const {
    static const char* names[] = {"input", "update", "draw"};
    return names[std::max_element(phaseMs, phaseMs + 3) - phaseMs];
  }
  bool worked() const { return cpuMs > kFrameLineMs; }
  // Its drawing slept on the decoding workers for a millisecond or more (a brief sleep on their
  // lock is not a wait for a picture).
  bool waited() const { return drawWaits > 0 && phaseMs[2] - drawCpuMs >= 1; }
};

struct Run {
  std::vector<Frame> frames;
  double peakMb = 0;
};

Run play(const fs::path& script) {
  fs::path times = fs::temp_directory_path() / ("ed-frame-times-" + std::to_string(getpid()) + ".txt");
  std::string program = (here() / "eightdoors").string(), file = times.string(), scriptFile = script.string();
  std::vector<const char*> argv = {program.c_str(), "--headless", "--fresh-data", "--ad-fill", "0", "--frame-times",
                                   file.c_str(),    "--script",   scriptFile.c_str()};
  if (paced) argv.push_back("--paced");
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  Run run;
  int status = 1;
  struct rusage usage {};
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv.data()), environ) == 0) wait4(pid, &status, 0, &usage);
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(times);
  for (std::string line; std::getline(in, line);) {
    size_t tab = line.find('\t');
    std::istringstream head(line.substr(0, tab));
    Frame f;
    if (head >> f.wallMs >> f.cpuMs >> f.phaseMs[0] >> f.phaseMs[1] >> f.phaseMs[2] >> f.drawCpuMs >> f.waits >> f.drawWaits >> f.held >> f.line >> f.scene)
      f.what = tab == std::string::npos ? "" : line.substr(tab + 1), run.frames.push_back(std::move(f));
  }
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
  static std::map<fs::path, int> runs;  // each repetition is a call of its own
  for (auto _ : state) {
    Run run = play(script);
    const std::vector<Frame>& frames = run.frames;
    if (frames.empty()) {
      state.SkipWithError(("the walkthrough failed: " + script.string()).c_str());
      break;
    }
    int runNumber = ++runs[script];
    std::vector<double> all;
    const Frame* worst = nullptr;
    int over = 0, overWorking = 0, waited = 0, held = 0;
    double toShown = 0, longestToShown = 0;
    std::string previous;
    for (size_t i = 0; i < frames.size(); ++i) {
      const Frame& f = frames[i];
      all.push_back(f.wallMs);
      bool inLevel = f.scene == "gameScene" && previous == "gameScene";
      if (!f.held) previous = f.scene;  // a level's first frame is the first that shows it
      if (!inLevel) continue;
      held += f.held;
      toShown += f.wallMs;
      if (!f.held) longestToShown = std::max(longestToShown, toShown), toShown = 0;
      if (!worst || f.wallMs > worst->wallMs) worst = &f;
      waited += f.waited();
      if (f.wallMs <= kFrameLineMs) continue;
      ++over;
      overWorking += f.worked();
      std::fprintf(stderr, "%s run %d frame %zu (script line %d) in %s: %.1f ms (cpu %.1f, waits %ld; drawing %.1f, cpu %.1f, waits %ld), longest %s: %.160s\n",
                   script.stem().c_str(), runNumber, i, f.line, f.scene.c_str(), f.wallMs, f.cpuMs, f.waits, f.phaseMs[2], f.drawCpuMs, f.drawWaits,
                   f.longestPhase(),
                   f.what.c_str());
    }
    state.SetIterationTime(std::accumulate(all.begin(), all.end(), 0.0) / 1000);
    state.counters["frames"] = double(all.size());
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["worst_in_level_ms"] = worst ? worst->wallMs : 0;
    state.counters["worst_in_level_cpu_ms"] = worst ? worst->cpuMs : 0;
    state.counters["over_16.7ms"] = over;
    state.counters["over_in_cpu"] = overWorking;
    state.counters["waited"] = waited;
    state.counters["peak_rss_MB"] = run.peakMb;
    state.counters["held_frames"] = held;
    state.counters["longest_tap_to_view_ms"] = longestToShown;
  }
}

void registerWalkthroughs() {
  fs::path scenarios = fs::path(ED_ASSETS_DIR).parent_path() / "tests" / "scenarios";
  std::vector<fs::path> scripts;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(scenarios, ec))
    if (e.path().filename().string().rfind("level", 0) == 0 && e.path().extension() == ".script") scripts.push_back(e.path());
  std::sort(scripts.begin(), scripts.end());
  for (auto& s : scripts)
    benchmark::RegisterBenchmark(((paced ? "BM_LevelWalkthroughPaced/" : "BM_LevelWalkthrough/") + s.stem().string()).c_str(),
                                 BM_LevelWalkthrough, s)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(runsPerLevel)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  // This benchmark's own options go before Google Benchmark reads the rest.
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--paced") == 0) paced = true;
    else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runsPerLevel = std::max(1, std::atoi(argv[++i]));
    else rest.push_back(argv[i]);
  }
  int restCount = int(rest.size());
  rest.push_back(nullptr);
  registerWalkthroughs();
  benchmark::Initialize(&restCount, rest.data());
  if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
