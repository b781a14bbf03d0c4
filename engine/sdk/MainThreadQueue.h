#pragma once
// Carries work from other threads (the ad SDK's listener calls) onto the main thread: post()
// from any thread, and the world drains the queue before every update, in posting order.
//
// Ownership: shared. A poster keeps its queue alive; work posted after the world has gone
// simply never runs.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ed {
class World;
}

namespace ed::sdk {

class MainThreadQueue : public std::enable_shared_from_this<MainThreadQueue> {
 public:
  // The queue of WORLD, created on first use (call this on the main thread).
  static std::shared_ptr<MainThreadQueue> of(World& world);

  void post(std::function<void()> work);
  void drain();  // main thread
  int waiting() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

}  // namespace ed::sdk
