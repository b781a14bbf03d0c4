#include "engine/render/SdlLargeBlocks.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ed {
namespace {

struct Kept {
  void* block;
  size_t bytes;
  int64_t freedMs;
};

// The allocator's functions SDL used before, for everything not kept here.
SDL_malloc_func nextMalloc;
SDL_calloc_func nextCalloc;
SDL_realloc_func nextRealloc;
SDL_free_func nextFree;

// Never destroyed: SDL frees what it holds as the process ends, after static objects are gone.
struct State {
  std::mutex mutex;
  std::unordered_map<void*, size_t> handedOut;  // large blocks SDL holds, by their size
  std::vector<Kept> kept;  // oldest first
  size_t keptTotal = 0;
};
State& state = *new State;
std::mutex& mutex = state.mutex;
std::unordered_map<void*, size_t>& handedOut = state.handedOut;
std::vector<Kept>& kept = state.kept;
size_t& keptTotal = state.keptTotal;

int64_t nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Gives back the oldest kept blocks while PREDICATE holds for the oldest; the caller holds MUTEX.
template <class Predicate>
void giveBack(Predicate predicate) {
  size_t gone = 0;
  while (gone < kept.size() && predicate(kept[gone])) {
    nextFree(kept[gone].block);
    keptTotal -= kept[gone].bytes;
    ++gone;
  }
  kept.erase(kept.begin(), kept.begin() + long(gone));
}

void* allocate(size_t bytes) {
  if (bytes < SdlLargeBlocks::kLarge) return nextMalloc(bytes);
  std::lock_guard lock(mutex);
  // The smallest kept block of about the size asked for: a surface's pixels come with a few bytes
  // of alignment, and a block much larger would hold memory it does not use.
  auto best = kept.end();
  for (auto it = kept.begin(); it != kept.end(); ++it)
    if (it->bytes >= bytes && it->bytes - bytes <= bytes / 8 && (best == kept.end() || it->bytes < best->bytes)) best = it;
  void* block = nullptr;
  size_t size = bytes;
  if (best != kept.end()) {
    block = best->block, size = best->bytes;
    keptTotal -= size;
    kept.erase(best);
  } else {
    block = nextMalloc(bytes);
  }
  if (block) handedOut[block] = size;
  return block;
}

void release(void* block) {
  if (!block) return;
  std::lock_guard lock(mutex);
  auto it = handedOut.find(block);
  if (it == handedOut.end()) {
    nextFree(block);
    return;
  }
  size_t bytes = it->second;
  handedOut.erase(it);
  if (bytes > SdlLargeBlocks::kKeptBytes) {
    nextFree(block);
    return;
  }
  int64_t now = nowMs();
  kept.push_back({block, bytes, now});
  keptTotal += bytes;
  giveBack([&](const Kept& k) { return keptTotal > SdlLargeBlocks::kKeptBytes || now - k.freedMs > SdlLargeBlocks::kKeptMs; });
}

void* allocateCleared(size_t count, size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  size_t bytes = count * size;
  if (bytes < SdlLargeBlocks::kLarge) return nextCalloc(count, size);
  void* block = allocate(bytes);
  if (block) std::memset(block, 0, bytes);
  return block;
}

void* reallocate(void* block, size_t bytes) {
  if (!block) return allocate(bytes);
  size_t had = 0;
  {
    std::lock_guard lock(mutex);
    auto it = handedOut.find(block);
    if (it == handedOut.end()) return nextRealloc(block, bytes);  // not ours, and stays not ours
    had = it->second;
  }
  void* moved = allocate(bytes);
  if (!moved) return nullptr;
  std::memcpy(moved, block, std::min(had, bytes));
  release(block);
  return moved;
}

}  // namespace

void SdlLargeBlocks::install() {
  static const bool installed = [] {
    SDL_GetMemoryFunctions(&nextMalloc, &nextCalloc, &nextRealloc, &nextFree);
    return SDL_SetMemoryFunctions(allocate, allocateCleared, reallocate, release) == 0;
  }();
  (void)installed;
}

size_t SdlLargeBlocks::keptBytes() {
  std::lock_guard lock(mutex);
  return keptTotal;
}

void SdlLargeBlocks::forgetOld() {
  std::lock_guard lock(mutex);
  if (kept.empty()) return;
  int64_t now = nowMs();
  giveBack([&](const Kept& k) { return now - k.freedMs > kKeptMs; });
}

}  // namespace ed
