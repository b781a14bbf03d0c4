#pragma once
// Sits between a source and one subscriber and enforces the stream grammar: values until the
// first completion or error, nothing after, nothing after a dispose. On termination it cancels
// its upstream so every-frame watches and subject entries go away with the subscriber, and
// the subscriber's handle reads as disposed.
#include <memory>
#include <utility>

#include "engine/rx/Observer.h"
#include "engine/rx/Subscription.h"

namespace ed::rx {

template <class T>
class ObserverGuard : public std::enable_shared_from_this<ObserverGuard<T>> {
 public:
  explicit ObserverGuard(Observer<T> downstream) : downstream_(std::move(downstream)) {}

  void next(const T& value) {
    if (stopped_) return;
    auto keepAlive = this->shared_from_this();
    downstream_.next(value);
  }

  void error(const std::string& message) {
    if (stopped_) return;
    stopped_ = true;
    auto keepAlive = this->shared_from_this();
    downstream_.error(message);
    self_.dispose();
  }

  void completed() {
    if (stopped_) return;
    stopped_ = true;
    auto keepAlive = this->shared_from_this();
    downstream_.completed();
    self_.dispose();
  }

  // The subscriber's own handle, so an ended stream reads as disposed to whoever holds it.
  void setSelf(Subscription self) { self_ = std::move(self); }

  // A source that finished while it was being subscribed hands its handle over afterwards.
  void setUpstream(Subscription upstream) {
    upstream_ = std::move(upstream);
    if (stopped_) upstream_.dispose();
  }

  void dispose() {
    stopped_ = true;
    upstream_.dispose();
  }

 private:
  Observer<T> downstream_;
  Subscription upstream_;
  Subscription self_;  // its action holds this guard weakly
  bool stopped_ = false;
};

}  // namespace ed::rx
