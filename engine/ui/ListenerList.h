#pragma once
// Listeners by id, as widgets keep them (click, value changed, end of editing). Calling them is
// safe while a listener adds or removes listeners: a listener removed during the call is not
// called, one added during the call waits for the next.
#include <functional>
#include <utility>
#include <vector>

namespace ed {

template <class... Args>
class ListenerList {
 public:
  using Fn = std::function<void(Args...)>;

  int add(Fn fn) {
    int id = nextId_++;
    entries_.push_back({id, std::move(fn)});
    return id;
  }
  bool remove(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->id == id) return entries_.erase(it), true;
    return false;
  }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void operator()(Args... args) const {
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (auto& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
      Fn fn;
      for (auto& e : entries_)
        if (e.id == id) fn = e.fn;  // a copy: the listener may remove itself while it runs
      if (fn) fn(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Fn fn;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace ed
