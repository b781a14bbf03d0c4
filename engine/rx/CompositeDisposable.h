#pragma once
// A group of subscriptions cancelled together. clear() cancels the members and keeps the group
// usable; dispose() also cancels everything added later, at once.
#include <vector>

#include "engine/rx/Subscription.h"

namespace ed::rx {

class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { dispose(); }

  void add(Subscription subscription);
  void clear();
  void dispose();

  int count() const { return int(members_.size()); }
  bool isDisposed() const { return disposed_; }

 private:
  std::vector<Subscription> members_;
  bool disposed_ = false;
};

}  // namespace ed::rx
