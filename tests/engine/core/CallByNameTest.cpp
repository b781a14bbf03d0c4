// Handlers by name with arguments, base-class handlers, delayed calls and routines.
#include <gtest/gtest.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <memory>

namespace {

// Each handler appends its name and argument to heard, so one comparison at the end of a test
// covers which handlers ran, in what order and with which converted values.
class Panel : public ed::Component {
  ED_COMPONENT(Panel)
 public:
  std::vector<std::string> heard;
  static void describe(ed::ClassBuilder<Panel>& c) {
    // Count is registered through Panel's member pointer. Because the method is virtual, a call
    // through that pointer on a RoomPanel lands in the override and records RoomCount.
    c.handler("Over18", &Panel::Over18).handler("UseItem3", &Panel::UseItem3).handler("Count", &Panel::Count);
  }
  void Over18() { heard.push_back("Over18"); }
  void UseItem3(const std::string& item) { heard.push_back("UseItem3:" + item); }
  virtual void Count(int n) { heard.push_back("Count:" + std::to_string(n)); }
};
ED_REGISTER(Panel, "");

class RoomPanel : public Panel {
  ED_COMPONENT(RoomPanel)
 public:
  static void describe(ed::ClassBuilder<RoomPanel>& c) { c.handler("openDoor", &RoomPanel::openDoor); }
  void openDoor() { heard.push_back("openDoor"); }
  void Count(int n) override { heard.push_back("RoomCount:" + std::to_string(n)); }
};
// The second argument names the base class by string. It is what lets a RoomPanel answer Over18,
// UseItem3 and Count, since its own describe registers openDoor alone.
ED_REGISTER(RoomPanel, "Panel");

class Waiter : public ed::Component {
  ED_COMPONENT(Waiter)
 public:
  std::vector<double> stamps;
  bool gate = false;
  static void describe(ed::ClassBuilder<Waiter>& c) { c.handler("tick", &Waiter::tick); }
  void tick() { stamps.push_back(world().time().now()); }
  // Records the time after a one second wait, then suspends until gate is set and records -1, a
  // value no clock reading gives.
  ed::Routine waitThenGate() {
    co_await ed::WaitSeconds{1.0};
    stamps.push_back(world().time().now());
    auto held = std::make_shared<std::string>("a capture with a destructor");
    // The awaiter is a named local, so it and the string its lambda shares live in the coroutine
    // frame across the suspension and are released with that frame.
    ed::WaitUntil opened{[this, held] { return gate && !held->empty(); }};
    co_await opened;
    stamps.push_back(-1);
  }
};
ED_REGISTER(Waiter, "");

TEST(CallByNameTest, CallsOwnAndBaseHandlersWithConvertedArguments) {
  ed::World world{ed::WorldOptions{}};
  auto* panel = world.createNode("scene1")->addComponent<RoomPanel>();
  panel->node()->sendMessage("Over18");
  panel->node()->sendMessage("UseItem3", std::string("key1"));
  panel->node()->sendMessage("Count", 2.0f);  // a float reaches an int handler
  panel->node()->sendMessage("openDoor");
  EXPECT_EQ(panel->heard, (std::vector<std::string>{"Over18", "UseItem3:key1", "RoomCount:2", "openDoor"}));
}

TEST(CallByNameTest, NoReceiverIsOneErrorLine) {
  ed::World world{ed::WorldOptions{}};
  ed::LogCapture log;
  ed::Node* n = world.createNode("GameManager");
  n->sendMessage("RestoreAds");
  EXPECT_EQ(log.errors(), 1);
  EXPECT_TRUE(log.contains("SendMessage RestoreAds has no receiver!"));
  // The try variant reports a missing receiver through its result, so the error count stays at 1.
  EXPECT_FALSE(n->trySendMessage("RestoreAds"));
  EXPECT_EQ(log.errors(), 1);
}

TEST(CallByNameTest, InvokeRepeatsCancelsAndDiesWithItsOwner) {
  ed::World world{ed::WorldOptions{}};
  auto* w = world.createNode("w")->addComponent<Waiter>();
  // The first call comes after 0.5 s and then one each second, so 2.6 s holds calls at 0.5, 1.5
  // and 2.5.
  w->invokeRepeating("tick", 0.5f, 1.0f);
  for (int i = 0; i < 130; ++i) world.step(0.02f);  // 2.6 s
  ASSERT_EQ(w->stamps.size(), 3u);
  // A call lands on a frame, so it may be late by one 0.02 s step; the tolerance is just above
  // that.
  EXPECT_NEAR(w->stamps[0], 0.5, 0.021);
  EXPECT_NEAR(w->stamps[2], 2.5, 0.021);
  w->cancelInvoke("tick");
  EXPECT_FALSE(w->isInvoking("tick"));
  // This call is still pending when the node dies, and the ten steps below run 0.2 s, past its due
  // time of 0.1 s.
  w->invoke("tick", 0.1f);
  world.destroyImmediate(w->node());
  for (int i = 0; i < 10; ++i) world.step(0.02f);  // nothing calls into the dead owner (ASan watches)
}

TEST(CallByNameTest, RoutinesWaitAndStopWithTheirNode) {
  ed::World world{ed::WorldOptions{}};
  auto* w = world.createNode("w")->addComponent<Waiter>();
  w->startRoutine(w->waitThenGate());
  // Sixty steps make 1.2 s, enough to pass the one second wait but not the closed gate, so a
  // single stamp exists.
  for (int i = 0; i < 60; ++i) world.step(0.02f);
  ASSERT_EQ(w->stamps.size(), 1u);
  EXPECT_NEAR(w->stamps[0], 1.0, 0.021);
  w->gate = true;
  world.step(0.02f);
  EXPECT_EQ(w->stamps.back(), -1);

  auto* other = world.createNode("o")->addComponent<Waiter>();
  other->startRoutine(other->waitThenGate());
  other->node()->setActive(false);  // a deactivated node's routines stop
  other->node()->setActive(true);
  // The 1.6 s here outlast the one second wait, so a routine that had survived or resumed on
  // reactivation would have left a stamp.
  for (int i = 0; i < 80; ++i) world.step(0.02f);
  EXPECT_TRUE(other->stamps.empty());
}

}  // namespace
