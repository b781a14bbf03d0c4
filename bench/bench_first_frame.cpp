// Whole-process measurement: from starting `eightdoors --headless --scene gallery --frames 1`
// to its log line "headless: first frame drawn", median of 5 runs. Goal: ≤ 150 ms.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

std::string eightdoors() { return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "eightdoors").string(); }

// Seconds until the child wrote the first-frame line on its standard error; negative if never.
double secondsToFirstFrame() {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  std::string program = eightdoors();
  const char* argv[] = {program.c_str(), "--headless", "--fresh-data", "--scene", "gallery", "--frames", "1", nullptr};
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  double seconds = -1;
  if (spawned == 0) {
    FILE* err = fdopen(pipeFds[0], "r");
    char line[1024];
    while (err && std::fgets(line, sizeof line, err))
      if (seconds < 0 && std::string(line).find("headless: first frame drawn") != std::string::npos)
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (err) std::fclose(err);
    waitpid(pid, nullptr, 0);
  } else {
    close(pipeFds[0]);
  }
  return seconds;
}

void BM_GalleryFirstFrame(benchmark::State& state) {
  secondsToFirstFrame();  // the first start after a build also fills the page cache
  for (auto _ : state) {
    double s = secondsToFirstFrame();
    if (s < 0) {
      state.SkipWithError("eightdoors did not report its first frame");
      break;
    }
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_GalleryFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
