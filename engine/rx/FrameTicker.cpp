#include "engine/rx/FrameTicker.h"

#include <utility>

namespace ed::rx {

FrameTicker::FrameTicker() : impl_(std::make_shared<Impl>()), time_(std::make_shared<double>(0.0)) {}

void FrameTicker::tick(double now) {
  *time_ = now;
  // Watches may be added or disposed by the actions themselves; a watch added during this
  // tick first runs at the next one.
  auto entries = impl_->entries;
  for (auto& entry : entries)
    if (entry->active) entry->action();
}

std::function<double()> FrameTicker::clock() const {
  std::shared_ptr<const double> time = time_;
  return [time] { return *time; };
}

Subscription FrameTicker::everyFrame(std::function<void()> action) {
  return add(*impl_, impl_, std::move(action));
}

Subscription FrameTicker::add(Impl& impl, std::weak_ptr<Impl> weak, std::function<void()> action) {
  auto entry = std::make_shared<Entry>(Entry{std::move(action), true});
  impl.entries.push_back(entry);
  // The handle holds its entry weakly: the entry holds the subscriber, which holds the handle.
  std::weak_ptr<Entry> weakEntry = entry;
  return Subscription([weak, weakEntry] {
    auto e = weakEntry.lock();
    if (!e) return;
    e->active = false;
    if (auto i = weak.lock()) std::erase(i->entries, e);
  });
}

}  // namespace ed::rx
