#pragma once
// A handle on a running subscription. Copies share one state, so whoever holds any copy may
// cancel it; disposing twice, or disposing an empty handle, does nothing.
#include <functional>
#include <memory>

namespace ed::rx {

class Subscription {
 public:
  Subscription() = default;  // empty: reads as already disposed
  explicit Subscription(std::function<void()> onDispose);

  void dispose();
  bool isDisposed() const;

 private:
  struct State {
    std::function<void()> onDispose;
    bool disposed = false;
  };
  std::shared_ptr<State> state_;
};

}  // namespace ed::rx
