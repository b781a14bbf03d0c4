/*
 * Runs the level solver from the command line and reports what it found. The arguments are
 * gathered into targets and one set of limits, which are checked before anything is solved. Each
 * target then gets its own LevelSolver, whose report is printed and, given an output folder,
 * written out as replay scripts and a chart. The exit status sums up all the verdicts.
 */
#include "app/solver/SolveCommand.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/solver/LevelSolver.h"
#include "engine/log/Log.h"

namespace ed::app {
namespace {

namespace fs = std::filesystem;

const char* const kUsage =
    "usage: eightdoors solve LEVEL|--all [--max-states N] [--max-seconds S] [--out DIR] [--progress] [--trace]\n"
    "       LEVEL: 2, level2, 1.3 or level1-stage3 (level 1 is proved stage by stage)\n";

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
  std::ofstream out(file);
  for (const auto& l : lines) out << l << "\n";
}

// Graphviz's dot draws the chart; the file names go to it as arguments, never through a shell,
// so an --out folder with quotes or spaces in its name cannot change what runs.
bool drawChart(const fs::path& dot, const fs::path& svg) {
  // argv needs writable char pointers, so these strings own the buffers and must live until the
  // spawn call returns.
  std::string in = dot.string(), out = svg.string();
  std::string program = "dot", format = "-Tsvg", outFlag = "-o";
  char* argv[] = {program.data(), format.data(), in.data(), outFlag.data(), out.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // Opens /dev/null as the child's standard error, so whatever dot complains about stays out of
  // the report.
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawnp returns an error number, with 0 for success, and searches PATH for dot.
  int failed = posix_spawnp(&pid, "dot", &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  int status = 0;
  // The order matters: waitpid runs only after a successful spawn, since a pid left at 0 would
  // wait for any child in the process group. It also reaps the child, and only a normal exit with
  // status 0 counts as drawn.
  return !failed && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void print(const SolveReport& r, const fs::path& outDir) {
  const std::string name = r.target.name();
  std::printf("%s: %s — %d states, %d moves (%d rebuilt from saved entries), %.1f s%s%s\n", name.c_str(),
              SolveReport::verdictName(r.verdict), r.states, r.moves, r.restores, r.seconds,
              r.bound.empty() ? "" : ", stopped at ", r.bound.c_str());
  auto mark = [](bool ok) { return ok ? "ok  " : "FAIL"; };
  // Absence can be claimed only when the search neither hit a limit nor met a solver problem.
  // Otherwise an unreached end, dead ends and unused things are printed as "?" and not as a
  // verdict.
  bool complete = r.bound.empty() && r.problems.empty();
  std::printf("  %s end reachable%s\n", r.endReachable || complete ? mark(r.endReachable) : "?   ",
              r.endReachable ? (r.endThroughDoor ? " (door: flag 20, hotspot 21)" : " (not through hotspot 21)")
              : complete     ? ""
                             : " (not reached yet)");
  if (complete) std::printf("  %s no dead end%s\n", mark(r.deadEnds == 0), r.deadEnds ? (" (" + std::to_string(r.deadEnds) + " states)").c_str() : "");
  else std::printf("  ?    no dead end (not known: the exploration did not finish)\n");
  // Printed whether or not the search finished, as it covers the errors met so far; the list stops
  // after ten.
  std::printf("  %s no error logged\n", mark(r.errors.empty()));
  for (size_t i = 0; i < r.errors.size() && i < 10; ++i) std::printf("         %s\n", r.errors[i].c_str());
  if (complete) std::printf("  %s everything needed\n", mark(r.unused.empty()));
  else std::printf("  ?    everything needed (not known)\n");
  for (const auto& u : r.unused) std::printf("         never needed: %s\n", u.c_str());
  if (!r.skippable.empty()) {
    std::printf("  note: the shortest ways to the end (%zu moves from the start) leave out:", r.winMoves);
    for (const auto& u : r.skippable) std::printf(" %s;", u.c_str());
    std::printf("\n");
  }
  for (const auto& p : r.problems) std::printf("  solver: %s\n", p.c_str());
  // An empty folder, as from "--out" with nothing after it, means the report is only printed.
  if (outDir.empty()) return;
  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (!r.winScript.empty()) {
    writeLines(outDir / (name + ".win.script"), r.winScript);
    std::printf("  shortest way: %s (%zu lines)\n", (outDir / (name + ".win.script")).c_str(), r.winScript.size());
  }
  if (!r.deadEndScript.empty()) {
    writeLines(outDir / (name + ".deadend.script"), r.deadEndScript);
    std::printf("  to the nearest dead end: %s\n", (outDir / (name + ".deadend.script")).c_str());
  }
  if (!r.errorScript.empty()) {
    writeLines(outDir / (name + ".error.script"), r.errorScript);
    std::printf("  to the first error: %s\n", (outDir / (name + ".error.script")).c_str());
  }
  if (!r.chartDot.empty()) {
    fs::path dot = outDir / (name + ".dot"), svg = outDir / (name + ".svg");
    // The chart is one string holding the whole dot source. It is written before drawChart runs
    // because dot reads it from disk.
    writeLines(dot, {r.chartDot});
    bool drawn = drawChart(dot, svg);
    std::printf("  chart: %s%s\n", dot.c_str(), drawn ? (", " + svg.string()).c_str() : " (no SVG: Graphviz's dot is missing)");
  }
}

}  // namespace

int SolveCommand::run(const std::vector<std::string>& args, const std::string& assetsDir) {
  std::vector<SolveTarget> targets;
  SolveLimits limits;
  fs::path outDir = "solve-out";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so the loop does not read it as a level. At the
    // end of the list it gives "".
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : ""; };
    if (a == "--all") {
      auto all = SolveTarget::shipped(assetsDir);
      targets.insert(targets.end(), all.begin(), all.end());
    } else if (a == "--max-states") {
      limits.maxStates = std::atoi(value().c_str());
    } else if (a == "--max-seconds") {
      limits.maxSeconds = std::atof(value().c_str());
    } else if (a == "--progress") {
      limits.progressSeconds = 10;
    } else if (a == "--trace") {
      limits.trace = true;
    } else if (a == "--out") {
      outDir = value();
    } else if (auto t = SolveTarget::parse(a)) {
      targets.push_back(*t);
    } else {
      std::fprintf(stderr, "solve: unknown level or option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  // atoi and atof give 0 for a missing or non-numeric value, so "--max-states" with no number ends
  // here with the usage text.
  if (targets.empty() || limits.maxStates <= 0 || limits.maxSeconds <= 0) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  Log::setStderrEnabled(false);  // the game's own lines would bury the report; errors are in it
  // 0 means no target failed or stayed open, 1 that at least one failed, 3 that none failed but at
  // least one was inconclusive. A failure outranks an inconclusive verdict in either order; 2 is
  // kept for bad arguments.
  int status = 0;
  for (const SolveTarget& t : targets) {
    SolveReport r = LevelSolver(t, assetsDir, limits).run();
    print(r, outDir);
    if (r.verdict == SolveReport::Verdict::Fail) status = 1;
    else if (r.verdict == SolveReport::Verdict::Inconclusive && status == 0) status = 3;
  }
  return status;
}

}  // namespace ed::app
