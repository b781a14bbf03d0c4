/*
 * Feeds streams by hand, from a Subject or a ManualSource, and compares what comes out of the
 * operators with an expected list. Values are pushed synchronously, so each check can follow
 * directly on the call that caused it. Beside the values, the tests watch the release of the
 * source, through hasObservers or the cancelled count, because a stream that ends must let go of
 * what feeds it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/rx/Zip.h"

using namespace ed;
using namespace ed::rx;

namespace {

// A command-like source the test finishes by hand, recording how it was left.
struct ManualSource {
  // Entries stand in order of subscription, so observers[1] feeds the second subscriber even after
  // the first has ended.
  std::vector<Observer<int>> observers;
  int subscribed = 0;
  int cancelled = 0;
  // The lambdas hold a pointer to this source, so it has to outlive its streams. The cancelled
  // count rises when a subscription is released, whether by dispose or by the stream's end.
  Observable<int> observable() {
    return Observable<int>::create([this](Observer<int> o) {
      ++subscribed;
      observers.push_back(o);
      return Subscription([this] { ++cancelled; });
    });
  }
};

}  // namespace

TEST(Observable, NothingArrivesAfterTheEndOrAfterDispose) {
  ManualSource src;
  std::vector<int> got;
  int completions = 0;
  auto ended = src.observable().subscribe([&](int v) { got.push_back(v); }, {}, [&] { ++completions; });
  // This reference holds until the next subscribe, whose push_back may move the vector's elements;
  // that is why the second half asks for observers.at(1) afresh.
  auto& o = src.observers.at(0);
  o.next(1);
  EXPECT_FALSE(ended.isDisposed());
  o.completed();
  EXPECT_TRUE(ended.isDisposed()) << "an ended stream's handle reads as disposed";
  o.next(2);
  o.completed();
  EXPECT_EQ(got, std::vector<int>{1});
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(src.cancelled, 1) << "ending releases the source";

  auto sub = src.observable().subscribe([&](int v) { got.push_back(v); });
  sub.dispose();
  src.observers.at(1).next(3);
  EXPECT_EQ(got, std::vector<int>{1});
  EXPECT_TRUE(sub.isDisposed());
}

TEST(Observable, DisposingFromInsideOnNextStopsAtOnce) {
  Subject<int> subject;
  std::vector<int> got;
  // Declared ahead of the subscribe call so that the callback can reach its own handle; the
  // assignment is done before the first onNext runs the callback.
  Subscription sub;
  sub = subject.asObservable().subscribe([&](int v) {
    got.push_back(v);
    sub.dispose();
  });
  subject.onNext(1);
  subject.onNext(2);
  EXPECT_EQ(got, std::vector<int>{1});
  EXPECT_FALSE(subject.hasObservers());
}

TEST(Observable, HooksTellStartCompletionErrorAndCancelApart) {
  std::vector<std::string> events;
  ManualSource src;
  auto decorated = src.observable()
                       .doOnSubscribe([&] { events.push_back("start"); })
                       .doOnCompleted([&] { events.push_back("end"); })
                       .doOnError([&](const std::string& e) { events.push_back("error " + e); })
                       .doOnCancel([&] { events.push_back("cancel"); });

  // The handle is dropped at once and the stream still lives: the completion below is recorded as
  // "end", with no "cancel" before it.
  decorated.subscribe([](int) {});
  src.observers[0].completed();
  // An error handler is passed here because an error without one goes to the log.
  auto second = decorated.subscribe([](int) {}, [](const std::string&) {});
  src.observers[1].error("boom");
  auto third = decorated.subscribe([](int) {});
  third.dispose();
  // The second dispose adds no further "cancel" to the events.
  third.dispose();

  EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "start", "error boom", "start", "cancel"}));
}

TEST(Observable, AnUnhandledErrorIsLogged) {
  // The capture has to exist before the error is raised, or the line would not be in it.
  LogCapture log;
  ManualSource src;
  src.observable().subscribe([](int) {});
  src.observers[0].error("disk on fire");
  EXPECT_TRUE(log.contains("disk on fire"));
  EXPECT_EQ(log.errors(), 1);
}

TEST(Observable, WhereSelectSkipFirst) {
  Subject<int> subject;
  std::vector<std::string> got;
  bool done = false;
  subject.asObservable()
      .where([](int v) { return v % 2 == 0; })
      .skip(1)
      .select([](int v) { return std::to_string(v * 10); })
      .first()
      .subscribe([&](const std::string& s) { got.push_back(s); }, {}, [&] { done = true; });
  // 1 and 3 fail the where, 2 is used up by skip, and 4 becomes "40" and completes the stream
  // through first(). By the time 6 is sent nobody is subscribed.
  for (int v : {1, 2, 3, 4, 6}) subject.onNext(v);
  EXPECT_EQ(got, std::vector<std::string>{"40"});
  EXPECT_TRUE(done);
  EXPECT_FALSE(subject.hasObservers()) << "first() lets go of its source";
}

TEST(Observable, SkipForAndThrottleFirstFollowTheClock) {
  double now = 100;  // the clock need not start at zero: times count from the subscription
  auto clock = [&] { return now; };
  Subject<int> subject;
  std::vector<int> got;
  subject.asObservable().skipFor(clock, 60).throttleFirst(clock, 30).subscribe([&](int v) { got.push_back(v); });

  struct Step {
    double at;
    int value;
  };
  // Subscribed at 100, skipFor drops 110 and 159.9 and lets 160 through, as the limit itself
  // counts as passed. That value 3 closes the throttle for 30 seconds, so 170 and 189.9 are
  // dropped and 190 passes.
  for (Step s : {Step{110, 1}, Step{159.9, 2}, Step{160, 3}, Step{170, 4}, Step{189.9, 5}, Step{190, 6}}) {
    now = s.at;
    subject.onNext(s.value);
  }
  EXPECT_EQ(got, (std::vector<int>{3, 6}));
}

TEST(Zip, PairsInOrderAndEndsWhenBothHaveDelivered) {
  Subject<int> a;
  Subject<std::string> b;
  std::vector<std::string> got;
  bool done = false;
  zip(a.asObservable(), b.asObservable())
      .subscribe([&](const std::pair<int, std::string>& p) { got.push_back(std::to_string(p.first) + p.second); },
                 {}, [&] { done = true; });
  a.onNext(1);
  a.onNext(2);
  // The completion arrives while 1 and 2 still wait in the zip, so it is held back. "x" pairs with
  // 1, "y" with 2, and then the zip ends although b itself has not completed.
  a.onCompleted();
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(done) << "a's second value still waits for a partner";
  b.onNext("x");
  EXPECT_FALSE(done);
  b.onNext("y");
  EXPECT_EQ(got, (std::vector<std::string>{"1x", "2y"}));
  EXPECT_TRUE(done);
  EXPECT_FALSE(b.hasObservers());
}

TEST(Zip, AnErrorOfEitherSideEndsItAndCancelsTheOther) {
  ManualSource a;
  Subject<Unit> b;
  std::string error;
  zip(a.observable(), b.asObservable()).subscribe([](auto&) {}, [&](const std::string& e) { error = e; });
  b.onNext(Unit{});
  // The error goes through at once although b's value still waits for a partner, and both sources
  // are released.
  a.observers[0].error("lost");
  EXPECT_EQ(error, "lost");
  EXPECT_FALSE(b.hasObservers());
  EXPECT_EQ(a.cancelled, 1);
}
