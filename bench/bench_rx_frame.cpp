// What the reactive pieces cost a frame: ticking the frame ticker with the ad flow's watches
// (the interstitial pipeline, the remove-ads watch, a waiting banner request), and running a
// command through a queue line of the command handler.
#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "engine/rx/FrameTicker.h"
#include "engine/rx/Subscription.h"
#include "game/services/CommandHandler.h"

namespace {

void BM_TickAdFlowWatches(benchmark::State& state) {
  ed::rx::FrameTicker ticker;
  int counter = 0;
  bool removed = false, initDone = false;
  auto clock = ticker.clock();
  std::vector<ed::rx::Subscription> subs;
  for (int i = 0; i < state.range(0); ++i) {
    subs.push_back(ticker.everyValueChanged<int>([&] { return counter; })
                       .where([](int c) { return c != 0; })
                       .skipFor(clock, 60)
                       .skip(2)
                       .throttleFirst(clock, 30)
                       .subscribe([](int) {}));
    subs.push_back(ticker.everyValueChanged<bool>([&] { return removed; }).where([](bool r) { return r; }).first().subscribe([](bool) {}));
    subs.push_back(ticker.everyValueChanged<bool>([&] { return initDone; }).where([](bool d) { return d; }).first().subscribe([](bool) {}));
  }
  double now = 0;
  for (auto _ : state) {
    now += 1.0 / 60;
    if (int(now) % 7 == 0) ++counter;
    ticker.tick(now);
  }
  state.counters["watches"] = ticker.watchCount();
}
BENCHMARK(BM_TickAdFlowWatches)->Arg(1)->Arg(100)->Unit(benchmark::kNanosecond);

void BM_CommandThroughALine(benchmark::State& state) {
  ed::Log::setStderrEnabled(false);  // each command writes two warnings
  ed::rx::FrameTicker ticker;
  CommandHandler handler(ticker);
  auto done = CommandHandler::Command::create([](ed::rx::Observer<ed::rx::Unit> o) {
    o.next(ed::rx::Unit{});
    o.completed();
    return ed::rx::Subscription();
  });
  for (auto _ : state) handler.ExecuteCommand(done, ExecuteType::AddToQueue, "bench");
  ed::Log::setStderrEnabled(true);
}
BENCHMARK(BM_CommandThroughALine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
