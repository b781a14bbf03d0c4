/*
 * Hands work between threads through a mutex-guarded list that a frame hook empties before each
 * update.
 */
#include "engine/sdk/MainThreadQueue.h"

#include "engine/core/World.h"

namespace ed::sdk {

std::shared_ptr<MainThreadQueue> MainThreadQueue::of(World& world) {
  if (auto* queue = world.service<MainThreadQueue>()) return queue->shared_from_this();
  auto queue = std::make_shared<MainThreadQueue>();
  world.setService(queue);
  MainThreadQueue* raw = queue.get();
  // The hook holds a plain pointer and relies on the world's service entry to keep the queue
  // alive.
  world.addFrameHook(FramePhase::BeforeUpdate, [raw] { raw->drain(); });
  return queue;
}

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  work_.push_back(std::move(work));
}

void MainThreadQueue::drain() {
  std::vector<std::function<void()>> batch;
  {
    // Locked only for the swap: work that calls post() would otherwise deadlock on this
    // non-recursive mutex.
    std::lock_guard lock(mutex_);
    batch.swap(work_);
  }
  // Work posted while this batch runs waits for the next frame.
  for (auto& work : batch) work();
}

int MainThreadQueue::waiting() const {
  std::lock_guard lock(mutex_);
  return int(work_.size());
}

}  // namespace ed::sdk
