#pragma once
// Sits between a source and one subscriber and enforces the stream grammar: values until the
// first completion or error, nothing after, nothing after a dispose. On termination it cancels
// its upstream so every-frame watches and subject entries go away with the subscriber.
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
    upstream_.dispose();
  }

  void completed() {
    if (stopped_) return;
    stopped_ = true;
    auto keepAlive = this->shared_from_this();
    downstream_.completed();
    upstream_.dispose();
  }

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
  bool stopped_ = false;
};

}  // namespace ed::rx
