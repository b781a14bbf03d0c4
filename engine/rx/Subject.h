#pragma once
// A hot stream that the owner pushes values into; every current subscriber hears each one.
// After completion or an error, later subscribers hear only that ending.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/Observable.h"

namespace ed::rx {

template <class T>
class Subject {
 public:
  Subject() : state_(std::make_shared<State>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void onNext(const T& value) {
    if (state_->ended) return;
    for (auto& entry : snapshot())
      if (entry->active) entry->observer.next(value);
  }

  void onError(const std::string& message) {
    if (state_->ended) return;
    state_->ended = true;
    state_->error = message;
    for (auto& entry : takeAll()) entry->observer.error(message);
  }

  void onCompleted() {
    if (state_->ended) return;
    state_->ended = true;
    for (auto& entry : takeAll()) entry->observer.completed();
  }

  bool hasObservers() const { return !state_->entries.empty(); }

  // The stream outlives the subject safely: subscribing to a dead subject subscribes to nothing.
  Observable<T> asObservable() const {
    std::weak_ptr<State> weak = state_;
    return Observable<T>([weak](Observer<T> o) -> Subscription {
      auto st = weak.lock();
      if (!st) return {};
      if (st->ended) {
        if (st->error)
          o.error(*st->error);
        else
          o.completed();
        return {};
      }
      auto entry = std::make_shared<Entry>(Entry{std::move(o), true});
      st->entries.push_back(entry);
      // The handle holds its entry weakly: the entry holds the subscriber, which holds the handle.
      std::weak_ptr<Entry> weakEntry = entry;
      return Subscription([weak, weakEntry] {
        auto e = weakEntry.lock();
        if (!e) return;
        e->active = false;
        if (auto s = weak.lock()) std::erase(s->entries, e);
      });
    });
  }

 private:
  struct Entry {
    Observer<T> observer;
    bool active;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    bool ended = false;
    std::optional<std::string> error;
  };

  // Subscribers may come and go while a value is being delivered; each delivery walks a copy.
  std::vector<std::shared_ptr<Entry>> snapshot() const { return state_->entries; }
  std::vector<std::shared_ptr<Entry>> takeAll() {
    auto all = std::move(state_->entries);
    state_->entries.clear();
    return all;
  }

  std::shared_ptr<State> state_;
};

}  // namespace ed::rx
