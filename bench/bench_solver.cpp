// The level solver on every shipped level (level 1 stage by stage): the full proof, once each, as
// `eightdoors solve --all` runs it. Goal: every level proved in under 30 s on one core. Counters:
// "proof_s" (wall clock, one thread), "cpu_s", "states", "states_per_s", "moves_per_s" and
// "verdict" (0 pass, 1 fail, 2 inconclusive).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/solver/LevelSolver.h"
#include "app/solver/SolveTarget.h"
#include "engine/log/Log.h"

namespace {

std::string assetsDir() {
  if (const char* dir = std::getenv("ED_ASSETS")) return dir;
#ifdef ED_ASSETS_DIR
  return ED_ASSETS_DIR;
#else
  return "assets";
#endif
}

double cpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void proveLevel(benchmark::State& state, ed::app::SolveTarget target) {
  ed::Log::setStderrEnabled(false);
  for (auto _ : state) {
    double cpu = cpuSeconds();
    auto began = std::chrono::steady_clock::now();
    ed::app::SolveReport r = ed::app::LevelSolver(target, assetsDir(), ed::app::SolveLimits{}).run();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["proof_s"] = wall;
    state.counters["cpu_s"] = cpuSeconds() - cpu;
    state.counters["states"] = r.states;
    state.counters["states_per_s"] = r.states / wall;
    state.counters["moves_per_s"] = r.moves / wall;
    state.counters["verdict"] = double(int(r.verdict));
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const auto& target : ed::app::SolveTarget::shipped(assetsDir()))
    benchmark::RegisterBenchmark(("solve/" + target.name()).c_str(), proveLevel, target)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
