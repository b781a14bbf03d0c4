#pragma once
// Publish/subscribe by message type: receive<T>() hears every later publish<T>(...).
// The game's one broker is Default(); a fresh world clears it so no test hears another's
// subscribers.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/rx/Subject.h"

namespace ed::rx {

class MessageBroker {
 public:
  static MessageBroker& Default();

  template <class T>
  void publish(const T& message) {
    auto it = subjects_.find(typeid(T));
    if (it == subjects_.end()) return;
    auto subject = std::static_pointer_cast<Subject<T>>(it->second);  // kept alive while it runs
    subject->onNext(message);
  }

  template <class T>
  Observable<T> receive() {
    auto& slot = subjects_[typeid(T)];
    if (!slot) slot = std::make_shared<Subject<T>>();
    return std::static_pointer_cast<Subject<T>>(slot)->asObservable();
  }

  // Forgets every subscriber of every message type.
  void clear() { subjects_.clear(); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> subjects_;
};

}  // namespace ed::rx
