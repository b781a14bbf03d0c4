#pragma once
// A value that announces its changes. Setting the value it already holds announces nothing.
#include <utility>

#include "engine/rx/Subject.h"

namespace ed::rx {

template <class T>
class ReactiveProperty {
 public:
  explicit ReactiveProperty(T initial = T{}) : value_(std::move(initial)) {}

  const T& value() const { return value_; }

  void setValue(T value) {
    if (value == value_) return;
    value_ = std::move(value);
    changes_.onNext(value_);
  }

  // Each later change, not the current value.
  Observable<T> observeChanges() const { return changes_.asObservable(); }

 private:
  T value_;
  Subject<T> changes_;
};

}  // namespace ed::rx
