// Whole-process measurements, from starting a program to its first drawn frame (its line on
// standard error):
// - the gallery: `eightdoors --headless --scene gallery --frames 1`, median of 5 runs;
// - the home screen, `eightdoors --headless --frames 1`, against the yardstick bare_sdl_frame (a
//   bare SDL program that opens the font and one PNG and draws one frame), run in turns in the
//   same process so both see the same machine; reported as medians, spreads (25th to 75th
//   percentile) and the ratio of the medians.
// Goals: gallery ≤ 150 ms; home ≤ 100 ms and ≤ 4× the bare program.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path here() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// Seconds until the child wrote LINE on its standard error; negative if never.
double secondsTo(const std::vector<std::string>& args, const std::string& line) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  double seconds = -1;
  if (spawned == 0) {
    FILE* err = fdopen(pipeFds[0], "r");
    char text[1024];
    while (err && std::fgets(text, sizeof text, err))
      if (seconds < 0 && std::string(text).find(line) != std::string::npos)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (err) std::fclose(err);
    waitpid(pid, nullptr, 0);
  } else {
    close(pipeFds[0]);
  }
  return seconds;
}

const std::string kGameLine = "headless: first frame drawn";

std::vector<std::string> game(std::vector<std::string> more) {
  std::vector<std::string> args{(here() / "eightdoors").string(), "--headless", "--fresh-data", "--frames", "1"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

void BM_GalleryFirstFrame(benchmark::State& state) {
  auto args = game({"--scene", "gallery"});
  secondsTo(args, kGameLine);  // the first start after a build also fills the page cache
  for (auto _ : state) {
    double s = secondsTo(args, kGameLine);
    if (s < 0) {
      state.SkipWithError("eightdoors did not report its first frame");
      break;
    }
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_GalleryFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

void BM_HomeFirstFrameAgainstBareSdl(benchmark::State& state) {
  constexpr int kRuns = 15;
  auto home = game({});
  std::vector<std::string> bare{(here() / "bare_sdl_frame").string(), std::string(ED_PICTURES_DIR) + "/home/bg.png"};
  secondsTo(home, kGameLine);
  secondsTo(bare, "bare: first frame drawn");
  for (auto _ : state) {
    std::vector<double> homeMs, bareMs;
    for (int i = 0; i < kRuns; ++i) {
      double h = secondsTo(home, kGameLine), b = secondsTo(bare, "bare: first frame drawn");
      if (h < 0 || b < 0) return state.SkipWithError("a program did not report its first frame");
      homeMs.push_back(h * 1000);
      bareMs.push_back(b * 1000);
    }
    double h = quantile(homeMs, 0.5), b = quantile(bareMs, 0.5);
    state.SetIterationTime(h / 1000);
    state.counters["home_median_ms"] = h;
    state.counters["home_p25_ms"] = quantile(homeMs, 0.25);
    state.counters["home_p75_ms"] = quantile(homeMs, 0.75);
    state.counters["bare_median_ms"] = b;
    state.counters["bare_p25_ms"] = quantile(bareMs, 0.25);
    state.counters["bare_p75_ms"] = quantile(bareMs, 0.75);
    state.counters["home_over_bare"] = h / b;
  }
}
BENCHMARK(BM_HomeFirstFrameAgainstBareSdl)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
