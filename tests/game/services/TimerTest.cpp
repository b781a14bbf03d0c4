// Timers: ids, due times and phase, catch-up after a stall, changes made from inside a pass,
// owners that died, and the remove-ads condition.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/ClassBuilder.h"
#include "game/services/Condition.h"
#include "game/services/timerManager.h"
#include "tests/game/core/CoreWorld.h"

namespace {

// Has no behaviour of its own; it only serves as an owner whose destruction must end its timers.
class TimerOwner : public ed::Component {
  ED_COMPONENT(TimerOwner)
 public:
  static void describe(ed::ClassBuilder<TimerOwner>&) {}
};
ED_REGISTER(TimerOwner, "");

class TimerTest : public ::testing::Test {
 protected:
  // Records the game time of each call.
  TimerCallback recorder(std::vector<double>& into) {
    // Keeps a reference to the vector, which therefore has to outlive the last call of the timer.
    return [this, &into](int, const std::any&) { into.push_back(w.world.time().fixedTime()); };
  }
  CoreWorld w;
  // Initialised after w, as the declaration order demands: the manager is created in that world.
  timerManager* tm = timerManager::GetInstance();
};

TEST_F(TimerTest, IdsStartAtOneAndAreNeverReused) {
  auto none = [](int, const std::any&) {};
  EXPECT_EQ(tm->addTimer(0, none), 1);
  EXPECT_EQ(tm->addTimer(5, none), 2);
  w.run(0.1);  // the first fired and is gone
  tm->cancelTimer(2);
  // Timer 1 has fired and timer 2 was cancelled, yet neither id is handed out again.
  EXPECT_EQ(tm->addTimer(1, none), 3);
  EXPECT_TRUE(tm->node()->persistent());
  EXPECT_EQ(tm->node()->name(), "timerManager");
}

TEST_F(TimerTest, OneShotFiresOnceOnTheNextPassWithItsIdAndValue) {
  int calls = 0, seenId = 0;
  std::string seen;
  int id = tm->addTimer(0, [&](int timerId, const std::any& v) {
    ++calls;
    seenId = timerId;
    // The cast needs the exact stored type, which is why the value is passed as a std::string and
    // not as a literal; a mismatch would throw.
    seen = std::any_cast<std::string>(v);
  }, std::string("box"));
  w.world.step(0.02f);
  w.run(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenId, id);
  EXPECT_EQ(seen, "box");
  EXPECT_TRUE(Task::s_tasks.empty());
}

TEST_F(TimerTest, RepeatingTimerKeepsItsPhaseAndCatchesUpOnePassAtATime) {
  std::vector<double> at;
  // First call after 2 seconds, then one each second: 2, 3 and 4 fall within the 4.5 seconds run.
  // The tolerance is just over one fixed step of 0.02.
  tm->addTimer(2, 1, recorder(at));
  w.run(4.5);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0], 2, 0.021);
  EXPECT_NEAR(at[1], 3, 0.021);
  EXPECT_NEAR(at[2], 4, 0.021);

  at.clear();
  // The clock goes from 4.5 to 8.1.
  w.world.step(3.6f);  // a stall: 180 fixed steps in one frame, due at 5, 6, 7 and 8 by now
  EXPECT_EQ(at.size(), 4u);
  EXPECT_NEAR(at[0], 5, 0.021);  // at its due time, not all at the end
  at.clear();
  w.run(1);
  // Only the call due at 9 is left before 9.1; the stall leaves no surplus calls behind.
  EXPECT_EQ(at.size(), 1u);
}

TEST_F(TimerTest, ATimerStartedInACallbackRunsInTheSamePassUnlessTheStarterWasLast) {
  std::vector<std::string> log;
  int pass = 0;
  // The hook counts up after the timers of a pass have run, so the first pass is marked 0.
  w.world.addFrameHook(ed::FramePhase::FixedUpdate, [&] { ++pass; });
  auto mark = [&](const char* what) { return [&, what](int, const std::any&) { log.push_back(what + std::to_string(pass)); }; };

  // Not last: the new one is appended after the last and visited in this pass.
  tm->addTimer(0, [&](int, const std::any&) {
    log.push_back("a" + std::to_string(pass));
    tm->addTimer(0, mark("new"));
  });
  tm->addTimer(0, mark("b"));
  w.world.step(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "new0"}));
}

TEST_F(TimerTest, ATimerStartedByTheLastInThePassWaitsForTheNextPass) {
  std::vector<std::string> log;
  int pass = 0;
  w.world.addFrameHook(ed::FramePhase::FixedUpdate, [&] { ++pass; });
  tm->addTimer(0, [&](int, const std::any&) {
    log.push_back("last" + std::to_string(pass));
    // The starter is the only timer and therefore the last, so the new one runs in pass 1, not in
    // pass 0.
    tm->addTimer(0, [&](int, const std::any&) { log.push_back("new" + std::to_string(pass)); });
  });
  w.world.step(0.02f);
  w.world.step(0.02f);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "last0");
  EXPECT_EQ(log[1], "new1");
}

TEST_F(TimerTest, CancellingFromInsideAPassStopsThatTimerAndFinishesThePass) {
  std::vector<std::string> log;
  // Captured by reference, because the id is known only after the cancelling timer has been added.
  // It is set before the first pass runs.
  int victim = 0;
  tm->addTimer(0, [&](int, const std::any&) {
    log.push_back("killer");
    tm->cancelTimer(victim);
  });
  victim = tm->addTimer(0, 0.5f, [&](int, const std::any&) { log.push_back("victim"); });
  tm->addTimer(0, [&](int, const std::any&) { log.push_back("after"); });
  int self = 0;
  self = tm->addTimer(0, 1, [&](int, const std::any&) {
    log.push_back("self");
    tm->cancelTimer(self);  // a repeating timer cancelling itself
  });
  w.run(3);
  // Over 3 seconds the victim and the self-cancelling timer would each have repeated, so single or
  // missing entries prove the cancels.
  EXPECT_EQ(log, (std::vector<std::string>{"killer", "after", "self"}));
  EXPECT_TRUE(Task::s_tasks.empty());
  // Both ends of the task chain must be cleared along with the container.
  EXPECT_EQ(Task::s_begin, nullptr);
  EXPECT_EQ(Task::s_last, nullptr);
}

TEST_F(TimerTest, CancellingUnknownOrFinishedIdsDoesNothing) {
  int calls = 0;
  int once = tm->addTimer(0, [&](int, const std::any&) { ++calls; });
  tm->addTimer(0, 1, [&](int, const std::any&) { ++calls; });
  w.run(0.1);
  tm->cancelTimer(once);
  tm->cancelTimer(99);
  tm->cancelTimer(0);
  w.run(1);
  // One call from the one-shot, two from the repeating timer at 0 and 1 second; 1.1 seconds have
  // passed.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Task::s_tasks.size(), 1u);
}

TEST_F(TimerTest, AnOwnedTimerNeverCallsIntoADestroyedOwner) {
  ed::Node* node = w.world.createNode("panel");
  auto* owner = node->addComponent<TimerOwner>();
  int calls = 0;
  tm->addTimer(owner, 1, [&](int, const std::any&) { ++calls; });
  tm->addTimer(owner, 0, 0.5f, [&](int, const std::any&) { ++calls; });
  w.run(0.1);
  // Only the timer without delay has fired at 0.1 seconds; the other is still pending when the
  // owner dies.
  EXPECT_EQ(calls, 1);
  w.world.destroy(node);
  w.run(3);
  EXPECT_EQ(calls, 1);
  // Timers of a dead owner are removed, not merely skipped.
  EXPECT_TRUE(Task::s_tasks.empty());
}

TEST_F(TimerTest, TimersKeepRunningAcrossSceneLoads) {
  w.assets.write("scenes/next.json", R"({ "name": "next", "children": [ { "name": "x" } ] })");
  int calls = 0;
  tm->addTimer(0.5f, 0.5f, [&](int, const std::any&) { ++calls; });
  w.world.loadScene("next");
  w.run(2.1);
  // Due at 0.5, 1, 1.5 and 2 seconds, counted on through the scene change.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(timerManager::GetInstance(), tm);
}

TEST_F(TimerTest, RemoveAdsConditionFollowsTheAdsEntry) {
  Condition condition;
  EXPECT_FALSE(condition.IsComplete());
  w.prefs().setInt("ads", 1);
  // The same object changes its answer, so the entry is read at the call and not kept from
  // construction.
  EXPECT_TRUE(condition.IsComplete());
}

}  // namespace
