/*
 * Treats an observable as a stored subscribe function; an operator returns a new one whose
 * function subscribes to a copy of its source with a rewritten observer. Subscribing thus runs
 * from the last operator up to the source, and values run back down through the rewritten
 * observers. Each subscribe call puts an ObserverGuard in between, so disposing one stage's handle
 * disposes the stage above it in turn. Counters and time limits are created inside the subscribe
 * function, so two subscriptions do not share them.
 */
#pragma once
// A cold stream: nothing happens until subscribe, and each subscription runs the source anew.
// Only the operators the game uses are here. Everything runs on the main thread.
//
// Ownership: the source keeps the chain alive (a subject keeps its subscribers, a frame watch
// its callback); the handle that subscribe returns only cancels, so dropping it is fine.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/rx/Observer.h"
#include "engine/rx/ObserverGuard.h"
#include "engine/rx/Subscription.h"

namespace ed::rx {

template <class T>
class Observable {
 public:
  using SubscribeFn = std::function<Subscription(Observer<T>)>;

  explicit Observable(SubscribeFn onSubscribe) : onSubscribe_(std::move(onSubscribe)) {}

  static Observable create(SubscribeFn onSubscribe) { return Observable(std::move(onSubscribe)); }

  Subscription subscribe(Observer<T> observer) const {
    auto guard = std::make_shared<ObserverGuard<T>>(std::move(observer));
    Observer<T> forward{[guard](const T& v) { guard->next(v); },
                        [guard](const std::string& e) { guard->error(e); },
                        [guard] { guard->completed(); }};
    // The observer given to the source owns the guard. The handle must refer to it weakly, because
    // the guard keeps a copy of that handle and a strong reference would form a cycle.
    std::weak_ptr<ObserverGuard<T>> weak = guard;
    Subscription handle([weak] {
      if (auto g = weak.lock()) g->dispose();
    });
    // The guard needs its handle before the source runs, since a source may end inside
    // onSubscribe_. The handle is then disposed while upstream_ is still empty, and setUpstream
    // cancels the late upstream because the guard has stopped.
    guard->setSelf(handle);
    guard->setUpstream(onSubscribe_(std::move(forward)));
    return handle;
  }

  Subscription subscribe(std::function<void(const T&)> onNext,
                         std::function<void(const std::string&)> onError = {},
                         std::function<void()> onCompleted = {}) const {
    return subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
  }

  Observable where(std::function<bool(const T&)> keep) const {
    return lift([keep](Observer<T> o) {
      return Observer<T>{[o, keep](const T& v) {
                           if (keep(v)) o.next(v);
                         },
                         o.onError, o.onCompleted};
    });
  }

  // Builds the source's observer by hand because lift keeps the value type, while map may turn T
  // into another type U.
  template <class F>
  auto select(F map) const -> Observable<std::invoke_result_t<F, const T&>> {
    using U = std::invoke_result_t<F, const T&>;
    auto source = *this;
    return Observable<U>([source, map](Observer<U> o) {
      return source.subscribe(Observer<T>{[o, map](const T& v) { o.next(map(v)); },
                                          [o](const std::string& e) { o.error(e); },
                                          [o] { o.completed(); }});
    });
  }

  // Drops the first `count` values of each subscription.
  Observable skip(int count) const {
    auto source = *this;
    return Observable([source, count](Observer<T> o) {
      // Held by pointer so that copies of the callback count together. With count 2 the first two
      // values lower it to 1 and 0 and the third passes; a count of 0 or less drops nothing.
      auto left = std::make_shared<int>(count);
      return source.subscribe(Observer<T>{[o, left](const T& v) {
                                            if (*left > 0)
                                              --*left;
                                            else
                                              o.next(v);
                                          },
                                          o.onError, o.onCompleted});
    });
  }

  // Drops every value that arrives less than `seconds` after the subscription, by `clock`.
  Observable skipFor(std::function<double()> clock, double seconds) const {
    auto source = *this;
    return Observable([source, clock, seconds](Observer<T> o) {
      // Read at subscribe, not when the operator is built: subscribing at 10.0 with 0.5 seconds
      // drops a value at 10.4 and passes one at 10.5.
      double openAt = clock() + seconds;
      return source.subscribe(Observer<T>{[o, clock, openAt](const T& v) {
                                            if (clock() >= openAt) o.next(v);
                                          },
                                          o.onError, o.onCompleted});
    });
  }

  // Lets a value through, then ignores every value for `seconds`, by `clock`.
  Observable throttleFirst(std::function<double()> clock, double seconds) const {
    auto source = *this;
    return Observable([source, clock, seconds](Observer<T> o) {
      auto quietUntil = std::make_shared<std::optional<double>>();
      return source.subscribe(Observer<T>{[o, clock, seconds, quietUntil](const T& v) {
                                            double now = clock();
                                            // With 1 second, a value at 5.0 passes and sets the
                                            // limit to 6.0; one at 5.9 is dropped without moving
                                            // the limit, and one at 6.0 passes.
                                            if (*quietUntil && now < **quietUntil) return;
                                            *quietUntil = now + seconds;
                                            // The limit is already set here, so a value pushed
                                            // from within this call is held to it.
                                            o.next(v);
                                          },
                                          o.onError, o.onCompleted});
    });
  }

  // The first value, then completion (which also cancels the source).
  Observable first() const {
    return lift([](Observer<T> o) {
      return Observer<T>{[o](const T& v) {
                           o.next(v);
                           // Completion reaches this subscription's guard, which then cancels the
                           // source. A source still emitting inside its subscribe call has no
                           // handle yet, so its further values are stopped at that guard.
                           o.completed();
                         },
                         o.onError, o.onCompleted};
    });
  }

  Observable doOnSubscribe(std::function<void()> action) const {
    auto source = *this;
    return Observable([source, action](Observer<T> o) {
      // Runs before the source is touched, so ahead of any value the source sends while being
      // subscribed.
      action();
      return source.subscribe(std::move(o));
    });
  }

  Observable doOnNext(std::function<void(const T&)> action) const {
    return lift([action](Observer<T> o) {
      return Observer<T>{[o, action](const T& v) {
                           action(v);
                           o.next(v);
                         },
                         o.onError, o.onCompleted};
    });
  }

  Observable doOnError(std::function<void(const std::string&)> action) const {
    return lift([action](Observer<T> o) {
      return Observer<T>{o.onNext,
                         [o, action](const std::string& e) {
                           action(e);
                           o.error(e);
                         },
                         o.onCompleted};
    });
  }

  Observable doOnCompleted(std::function<void()> action) const {
    return lift([action](Observer<T> o) {
      return Observer<T>{o.onNext, o.onError, [o, action] {
                           action();
                           o.completed();
                         }};
    });
  }

  // Runs `action` when the subscription is disposed before the stream ended by itself.
  Observable doOnCancel(std::function<void()> action) const {
    auto source = *this;
    return Observable([source, action](Observer<T> o) {
      // Forwarding an ending makes the guard below dispose this subscription. The flag is set
      // before forwarding, so that dispose sees a natural end and skips the action.
      auto ended = std::make_shared<bool>(false);
      Subscription upstream = source.subscribe(Observer<T>{o.onNext,
                                                           [o, ended](const std::string& e) {
                                                             *ended = true;
                                                             o.error(e);
                                                           },
                                                           [o, ended] {
                                                             *ended = true;
                                                             o.completed();
                                                           }});
      return Subscription([upstream, ended, action]() mutable {
        upstream.dispose();
        if (*ended) return;
        *ended = true;
        // An operator further down that ends early counts as a cancel: doOnCancel followed by
        // first runs the action after the first value.
        action();
      });
    });
  }

 private:
  // Builds an operator that only rewrites the observer handed to the source.
  Observable lift(std::function<Observer<T>(Observer<T>)> wrap) const {
    auto source = *this;
    return Observable([source, wrap](Observer<T> o) { return source.subscribe(wrap(std::move(o))); });
  }

  SubscribeFn onSubscribe_;
};

}  // namespace ed::rx
