/*
 * Joins two streams by queueing values from each side until the other has a partner for them. Both
 * sides feed one shared state and call the same drain step, which sends pairs and decides when to
 * complete.
 */
#pragma once
// Pairs the n-th value of one stream with the n-th value of the other. Ends when one side has
// ended and has nothing left to pair; an error of either side ends it at once.
#include <deque>
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"

namespace ed::rx {

template <class A, class B>
Observable<std::pair<A, B>> zip(Observable<A> left, Observable<B> right) {
  using P = std::pair<A, B>;
  return Observable<P>([left, right](Observer<P> o) {
    struct State {
      std::deque<A> lefts;
      std::deque<B> rights;
      bool leftEnded = false;
      bool rightEnded = false;
    };
    auto st = std::make_shared<State>();
    auto drain = [st, o] {
      while (!st->lefts.empty() && !st->rights.empty()) {
        // Both values leave the queues before the pair goes out, so a value pushed from within
        // next finds the queues consistent.
        P pair{std::move(st->lefts.front()), std::move(st->rights.front())};
        st->lefts.pop_front();
        st->rights.pop_front();
        o.next(pair);
      }
      // With lefts holding one value after the left ended, the stream waits for one more right
      // value. This may call completed again on later drains; the subscriber's guard ignores the
      // repeats.
      if ((st->leftEnded && st->lefts.empty()) || (st->rightEnded && st->rights.empty())) o.completed();
    };
    auto fail = [o](const std::string& e) { o.error(e); };
    Subscription l = left.subscribe(Observer<A>{[st, drain](const A& v) {
                                                  st->lefts.push_back(v);
                                                  drain();
                                                },
                                                fail, [st, drain] {
                                                  st->leftEnded = true;
                                                  drain();
                                                }});
    // Values the left side sent while being subscribed are waiting in its queue by now.
    Subscription r = right.subscribe(Observer<B>{[st, drain](const B& v) {
                                                   st->rights.push_back(v);
                                                   drain();
                                                 },
                                                 fail, [st, drain] {
                                                   st->rightEnded = true;
                                                   drain();
                                                 }});
    return Subscription([l, r]() mutable {
      l.dispose();
      r.dispose();
    });
  });
}

}  // namespace ed::rx
