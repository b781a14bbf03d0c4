// Updating 10,000 and 64,000 live tweens per frame against a bare loop of the same
// interpolations, with a count of heap allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Counting replacements of the global allocation functions. GCC sees the free() inside the
// replaced delete meet a pointer from operator new and warns, though both are ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void BM_TweenManager(benchmark::State& state) {
  const int count = int(state.range(0));
  ed::World world{ed::WorldOptions{}};
  std::vector<ed::Node*> nodes;
  for (int i = 0; i < count; ++i) nodes.push_back(world.createDetached("n"));
  for (int i = 0; i < count; ++i) world.tweens().move(nodes[i], {float(i), 100}, 1e9f);
  world.tweens().update(0.016f);
  long before = gAllocations;
  for (auto _ : state) world.tweens().update(0.016f);
  state.counters["allocs/frame"] = double(gAllocations - before) / double(state.iterations());
}
BENCHMARK(BM_TweenManager)->Arg(10000)->Arg(64000)->Unit(benchmark::kMicrosecond);

// The same interpolations written into the same nodes through raw pointers: the work itself,
// without handles, liveness checks or callbacks.
void BM_BareLoop(benchmark::State& state) {
  const int count = int(state.range(0));
  ed::World world{ed::WorldOptions{}};
  struct Item {
    ed::Node* node;
    ed::Vec2 from, to;
    float elapsed, duration;
  };
  std::vector<Item> items(count);
  for (int i = 0; i < count; ++i) items[i] = {world.createDetached("n"), {0, 0}, {float(i), 100}, 0, 1e9f};
  for (auto _ : state) {
    for (auto& it : items) {
      it.elapsed += 0.016f;
      float e = ed::applyEase(ed::Ease::OutQuad, it.elapsed / it.duration);
      it.node->rect.position = {ed::lerp(it.from.x, it.to.x, e), ed::lerp(it.from.y, it.to.y, e)};
    }
    benchmark::DoNotOptimize(items.data());
  }
}
BENCHMARK(BM_BareLoop)->Arg(10000)->Arg(64000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
