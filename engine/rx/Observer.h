#pragma once
// The three callbacks of a subscriber. Any of them may be left empty; an error nobody handles
// is written to the error log rather than lost.
#include <functional>
#include <string>

#include "engine/log/Log.h"

namespace ed::rx {

template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(const std::string&)> onError;
  std::function<void()> onCompleted;

  void next(const T& value) const {
    if (onNext) onNext(value);
  }
  void error(const std::string& message) const {
    if (onError)
      onError(message);
    else
      Log::error("unhandled error in a subscription: " + message);
  }
  void completed() const {
    if (onCompleted) onCompleted();
  }
};

}  // namespace ed::rx
