#include "engine/rx/Subscription.h"

#include <utility>

namespace ed::rx {

Subscription::Subscription(std::function<void()> onDispose)
    : state_(std::make_shared<State>(State{std::move(onDispose), false})) {}

void Subscription::dispose() {
  if (!state_ || state_->disposed) return;
  state_->disposed = true;
  // Moved out first: the dispose action may drop the last other copy of this handle.
  auto action = std::move(state_->onDispose);
  state_->onDispose = nullptr;
  if (action) action();
}

bool Subscription::isDisposed() const { return !state_ || state_->disposed; }

}  // namespace ed::rx
