#include "engine/rx/CompositeDisposable.h"

#include <utility>

namespace ed::rx {

void CompositeDisposable::add(Subscription subscription) {
  if (disposed_) {
    subscription.dispose();
    return;
  }
  if (subscription.isDisposed()) return;  // ended already: nothing left to cancel
  std::erase_if(members_, [](const Subscription& s) { return s.isDisposed(); });
  members_.push_back(std::move(subscription));
}

void CompositeDisposable::clear() {
  // Taken out first: a member's cancellation may add to or clear this group again.
  auto members = std::move(members_);
  members_.clear();
  for (auto& s : members) s.dispose();
}

void CompositeDisposable::dispose() {
  disposed_ = true;
  clear();
}

}  // namespace ed::rx
