#pragma once
// A list that announces additions, removals and count changes, each after the list has changed.
#include <algorithm>
#include <vector>

#include "engine/rx/Subject.h"

namespace ed::rx {

template <class T>
class ReactiveCollection {
 public:
  struct AddEvent {
    int index;
    T value;
  };
  struct RemoveEvent {
    int index;
    T value;
  };

  int count() const { return int(items_.size()); }
  bool empty() const { return items_.empty(); }
  const T& operator[](int index) const { return items_[size_t(index)]; }
  bool contains(const T& value) const { return indexOf(value) >= 0; }

  int indexOf(const T& value) const {
    auto it = std::find(items_.begin(), items_.end(), value);
    return it == items_.end() ? -1 : int(it - items_.begin());
  }

  void add(T value) { insert(count(), std::move(value)); }

  void insert(int index, T value) {
    index = std::clamp(index, 0, count());
    items_.insert(items_.begin() + index, value);
    added_.onNext(AddEvent{index, std::move(value)});
    counts_.onNext(count());
  }

  void removeAt(int index) {
    if (index < 0 || index >= count()) return;
    T value = std::move(items_[size_t(index)]);
    items_.erase(items_.begin() + index);
    removed_.onNext(RemoveEvent{index, std::move(value)});
    counts_.onNext(count());
  }

  // Removes the first entry equal to `value`; false when there is none.
  bool remove(const T& value) {
    int index = indexOf(value);
    if (index < 0) return false;
    removeAt(index);
    return true;
  }

  Observable<AddEvent> observeAdd() const { return added_.asObservable(); }
  Observable<RemoveEvent> observeRemove() const { return removed_.asObservable(); }
  // The new count after each change, not the count at subscription.
  Observable<int> observeCountChanged() const { return counts_.asObservable(); }

 private:
  std::vector<T> items_;
  Subject<AddEvent> added_;
  Subject<RemoveEvent> removed_;
  Subject<int> counts_;
};

}  // namespace ed::rx
