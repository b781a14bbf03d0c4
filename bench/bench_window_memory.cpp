// Peak resident memory of the game's window (under Xvfb) over a real level: level 1's first stage
// as tests/scenarios/level1.script plays it (home, the loading scene, the storeroom, its opening
// conversation typed out line by line, the cabinets' and the box's pop-ups, the items taken), up
// to its first new start. Sound plays on SDL's silent driver, as it would on a sound card. Goal:
// ≤ 120 MB. Reported at the peak: anonymous memory (the game's heap, the textures, which a
// software GL keeps in system memory, the drivers' own) and file-backed pages (code of every
// library), and of those the GL driver's libraries (Mesa's llvmpipe and the LLVM it compiles
// shaders with). The same walkthrough with SDL's own software renderer shows the game without
// any GL driver beside it. Three runs each: median and spread. ED_BENCH_BEFORE=PROGRAM plays the
// walkthrough with another build of the game too (the one before a change), in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "bench/XvfbWindow.h"

namespace {

namespace fs = std::filesystem;

// Level 1's walkthrough up to its first new start.
fs::path firstStage() {
  fs::path script = fs::temp_directory_path() / ("ed-window-memory-" + std::to_string(getpid()) + ".script");
  std::ifstream in(fs::path(ED_ASSETS_DIR).parent_path() / "tests" / "scenarios" / "level1.script");
  std::ofstream out(script);
  for (std::string line; std::getline(in, line) && line != "restart";) out << line << "\n";
  return script;
}

struct Sample {
  double rss = 0, anonymous = 0, driver = 0;
};

// Resident pages of the GL driver's libraries (and its shader cache), in MB.
double driverMb(pid_t pid) {
  static const std::regex driver(R"((libLLVM|/dri/|libGL|libglapi|libgallium|libz3|libdrm|mesa_shader_cache))");
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
  bool theirs = false;
  double kb = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' '))
      theirs = std::regex_search(line, driver);
    else if (theirs && line.rfind("Rss:", 0) == 0)
      kb += std::stod(line.substr(4));
  }
  return kb / 1024;
}

void walkthrough(benchmark::State& state, const std::vector<std::string>& env, const std::string& game) {
  XvfbWindow window;
  if (!window.ok()) return state.SkipWithError("needs Xvfb");
  fs::path script = firstStage();
  std::string dir = (fs::temp_directory_path() / ("ed-window-memory-" + std::to_string(getpid()))).string();
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = window.startGame({"--platform", "sdl", "--fresh-data", "--ad-fill", "0", "--data-dir", dir, "--script", script.string()},
                                 env, game);
    Sample peak;
    double hwm = 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      double rss = XvfbWindow::figureMb(pid, "smaps_rollup", "Rss");
      if (rss > peak.rss) peak = {rss, XvfbWindow::figureMb(pid, "smaps_rollup", "Anonymous"), driverMb(pid)};
      hwm = std::max(hwm, XvfbWindow::peakResidentMb(pid));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the walkthrough failed");
    state.counters["peak_rss_MB"] = hwm;
    state.counters["anonymous_at_peak_MB"] = peak.anonymous;
    state.counters["file_backed_at_peak_MB"] = peak.rss - peak.anonymous;
    state.counters["gl_driver_libraries_MB"] = peak.driver;
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::remove(script, ec);
}

// The GL driver by name: on Xvfb it is Mesa's llvmpipe, which the game would otherwise leave for
// SDL's software renderer.
const std::vector<std::string> kSound{"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=opengl"};
const std::vector<std::string> kSoftware{"SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"};

void add(const std::string& name, const std::vector<std::string>& env, const std::string& game) {
  benchmark::RegisterBenchmark(name.c_str(), [env, game](benchmark::State& s) { walkthrough(s, env, game); })
      ->UseManualTime()
      ->Iterations(1)
      ->Repetitions(3)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
      ->Unit(benchmark::kSecond);
}

}  // namespace

int main(int argc, char** argv) {
  add("BM_WindowLevelMemory/gl", kSound, XvfbWindow::beside());
  add("BM_WindowLevelMemory/software_renderer", kSoftware, XvfbWindow::beside());
  if (const char* before = std::getenv("ED_BENCH_BEFORE")) {
    add("BM_WindowLevelMemory/gl_before", kSound, before);
    add("BM_WindowLevelMemory/software_renderer_before", kSoftware, before);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
