/*
 * Covers the pieces that pass values on: subjects, the collection and property that announce their
 * changes, the group of subscriptions, and the broker that delivers by type. Delivery is
 * synchronous, so the tests act, then compare the recorded events. Much of it concerns moments of
 * change: joining or leaving during a delivery, subscribing after the end, and using a stream
 * whose subject is gone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/MessageBroker.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"

using namespace ed::rx;

TEST(Subject, SubscribersJoiningOrLeavingDuringDeliveryAreSafe) {
  Subject<int> subject;
  std::vector<int> first, late;
  Subscription lateSub;
  // During 1 the second subscriber joins but does not get that value. During 2 the first one
  // leaves, yet the newcomer still receives 2, and 3 reaches the newcomer alone.
  Subscription firstSub = subject.asObservable().subscribe([&](int v) {
    first.push_back(v);
    if (v == 1) lateSub = subject.asObservable().subscribe([&](int w) { late.push_back(w); });
    if (v == 2) firstSub.dispose();
  });
  subject.onNext(1);
  subject.onNext(2);
  subject.onNext(3);
  EXPECT_EQ(first, (std::vector<int>{1, 2}));
  EXPECT_EQ(late, (std::vector<int>{2, 3}));
}

TEST(Subject, AfterTheEndNewSubscribersHearOnlyTheEnding) {
  Subject<int> completed, failed;
  completed.onCompleted();
  failed.onError("bad");
  bool done = false;
  std::string error;
  // The ending arrives inside subscribe itself, so done and error can be checked straight after.
  completed.asObservable().subscribe([](int) { FAIL(); }, {}, [&] { done = true; });
  failed.asObservable().subscribe([](int) { FAIL(); }, [&](const std::string& e) { error = e; });
  EXPECT_TRUE(done);
  EXPECT_EQ(error, "bad");
}

TEST(Subject, AStreamOutlivingItsSubjectIsSilent) {
  auto subject = std::make_unique<Subject<int>>();
  auto stream = subject->asObservable();
  auto sub = stream.subscribe([](int) {});
  subject.reset();
  sub.dispose();
  bool anything = false;
  // Destroying a subject does not count as completing it: a late subscriber gets neither a value
  // nor an ending.
  stream.subscribe([&](int) { anything = true; }, {}, [&] { anything = true; });
  EXPECT_FALSE(anything);
}

TEST(ReactiveCollection, AnnouncesAddsRemovesAndCountsAfterTheChange) {
  ReactiveCollection<int> list;
  std::vector<std::string> events;
  // The handler reads the list's own count, so "n1" and "n2" prove that the item is already in
  // when the add is announced.
  list.observeAdd().subscribe([&](const auto& e) {
    events.push_back("add " + std::to_string(e.value) + "@" + std::to_string(e.index) + " n" +
                     std::to_string(list.count()));
  });
  list.observeRemove().subscribe(
      [&](const auto& e) { events.push_back("remove " + std::to_string(e.value) + "@" + std::to_string(e.index)); });
  list.observeCountChanged().subscribe([&](int n) { events.push_back("count " + std::to_string(n)); });

  list.add(7);
  list.insert(0, 5);
  EXPECT_FALSE(list.remove(9));
  // Removes by value and reports the place it had: 7 was added at 0 and moved to 1 when 5 was
  // inserted before it. The failed remove(9) leaves no event.
  EXPECT_TRUE(list.remove(7));
  list.removeAt(3);  // out of range: nothing
  EXPECT_EQ(events, (std::vector<std::string>{"add 7@0 n1", "count 1", "add 5@0 n2", "count 2", "remove 7@1",
                                              "count 1"}));
  EXPECT_EQ(list[0], 5);
}

TEST(ReactiveProperty, AnnouncesRealChangesOnly) {
  ReactiveProperty<bool> flag(false);
  std::vector<bool> seen;
  flag.observeChanges().subscribe([&](bool v) { seen.push_back(v); });
  // Equal to the starting value, so nothing is announced; subscribing does not deliver the current
  // value either, and seen begins with true.
  flag.setValue(false);
  flag.setValue(true);
  flag.setValue(true);
  flag.setValue(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(CompositeDisposable, ClearKeepsTheGroupUsableDisposeDoesNot) {
  int cancelled = 0;
  auto counted = [&] { return Subscription([&] { ++cancelled; }); };
  CompositeDisposable group;
  group.add(counted());
  group.add(counted());
  group.clear();
  EXPECT_EQ(cancelled, 2);
  // Added after clear, this one is kept until dispose brings the count from 2 to 3.
  group.add(counted());
  EXPECT_EQ(cancelled, 2);
  group.dispose();
  EXPECT_EQ(cancelled, 3);
  group.add(counted());
  EXPECT_EQ(cancelled, 4) << "a disposed group cancels newcomers at once";
}

struct Ping {
  int n;
};
struct Pong {};

TEST(MessageBroker, DeliversByTypeAndForgetsOnClear) {
  MessageBroker broker;
  std::vector<int> pings;
  int pongs = 0;
  // Not kept for later subscribers: pings holds just the 1.
  broker.publish(Ping{0});  // nobody listens yet
  broker.receive<Ping>().subscribe([&](const Ping& p) { pings.push_back(p.n); });
  broker.receive<Pong>().subscribe([&](const Pong&) { ++pongs; });
  broker.publish(Ping{1});
  broker.publish(Pong{});
  broker.clear();
  broker.publish(Ping{2});
  EXPECT_EQ(pings, std::vector<int>{1});
  EXPECT_EQ(pongs, 1);
}
