// What one preference write costs: our store against the bare SQLite statement it is built on
// (a prepared INSERT OR REPLACE on a WAL file with synchronous=NORMAL), in the same run and on
// the same file system. Goals: at most 1.3 times the bare statement, at most 100 µs median.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"

namespace fs = std::filesystem;

namespace {

// Keys shaped like the game's progress keys, enough of them that the table has some depth.
const std::vector<std::string>& keys() {
  static const std::vector<std::string> k = [] {
    std::vector<std::string> out;
    for (int level = 1; level <= 8; ++level)
      for (int scene = 1; scene <= 5; ++scene)
        for (int n = 0; n < 10; ++n)
          out.push_back("game" + std::to_string(level) + "_scene" + std::to_string(scene) + "_guizi_" + std::to_string(n));
    return out;
  }();
  return k;
}

class TempDir {
 public:
  explicit TempDir(const char* name) : path_(fs::temp_directory_path() / (std::string("ed-bench-") + name)) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void PreferencesSetInt(benchmark::State& state) {
  TempDir dir("prefs");
  ed::Preferences prefs(dir.path().string());
  const auto& k = keys();
  size_t i = 0;
  for (auto _ : state) {
    prefs.setInt(k[i % k.size()], int(i));
    ++i;
  }
}

void BareSqliteInsertOrReplace(benchmark::State& state) {
  TempDir dir("bare");
  sqlite3* db = nullptr;
  sqlite3_open((dir.path() / "bare.sqlite3").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &put, nullptr);
  const auto& k = keys();
  size_t i = 0;
  for (auto _ : state) {
    const std::string& key = k[i % k.size()];
    sqlite3_bind_text(put, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(put, 2, int64_t(i));
    if (sqlite3_step(put) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
    sqlite3_reset(put);
    ++i;
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
}

void PreferencesSetString(benchmark::State& state) {
  TempDir dir("prefs-text");
  ed::Preferences prefs(dir.path().string());
  const auto& k = keys();
  size_t i = 0;
  for (auto _ : state) {
    prefs.setString(k[i % k.size()], "key1,rope,lamp_oil,letter_3");
    ++i;
  }
}

void PreferencesGetInt(benchmark::State& state) {
  TempDir dir("prefs-read");
  ed::Preferences prefs(dir.path().string());
  const auto& k = keys();
  for (size_t i = 0; i < k.size(); ++i) prefs.setInt(k[i], int(i));
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt(k[i++ % k.size()]));
}

constexpr int kRepetitions = 9;
BENCHMARK(PreferencesSetInt)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSqliteInsertOrReplace)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreferencesSetString)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreferencesGetInt)->Repetitions(kRepetitions)->Unit(benchmark::kMicrosecond);

// Keeps the median of each benchmark so the two writes can be compared at the end.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();  // in the display unit, µs
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  ed::Log::setStderrEnabled(false);  // a failing write would log once per iteration
  // The repetitions of the two writes take turns, so a burst of disk traffic from elsewhere
  // falls on both sides of the ratio alike. A flag given on the command line still wins.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  auto ours = reporter.medians.find("PreferencesSetInt");
  auto bare = reporter.medians.find("BareSqliteInsertOrReplace");
  if (ours != reporter.medians.end() && bare != reporter.medians.end() && bare->second > 0) {
    double ratio = ours->second / bare->second;
    std::printf("\nsetInt median %.2f us, bare statement median %.2f us, ratio %.3f (goal <= 1.3, <= 100 us): %s\n",
                ours->second, bare->second, ratio, ratio <= 1.3 && ours->second <= 100 ? "met" : "MISSED");
  }
  return 0;
}
