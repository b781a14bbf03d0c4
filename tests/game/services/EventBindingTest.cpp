// Tap binding: by name and by callback, replacement, the control events, press tracking and the
// relays, driven through the input layer's event system as a player's taps.
#include <gtest/gtest.h>

#include "engine/core/ClassBuilder.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerTaps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTargets.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Slider.h"
#include "game/services/EventInterface.h"
#include "game/services/NewEventInterface.h"
#include "game/services/btnClick.h"
#include "tests/game/core/CoreWorld.h"

namespace {

// A panel answering "Click1" and "Click" by name, remembering the nodes it was given.
class TapTarget : public ed::Component {
  ED_COMPONENT(TapTarget)
 public:
  std::vector<std::string> got;
  // Handlers are found by these names; "NoSuchHandler" is not among them and so reaches nothing.
  static void describe(ed::ClassBuilder<TapTarget>& c) {
    c.handler("Click1", &TapTarget::Click1).handler("Click", &TapTarget::Click);
  }
  void Click1(ed::Node* n) { got.push_back("Click1:" + (n ? n->name() : "none")); }
  void Click(ed::Node* n) { got.push_back("Click:" + (n ? n->name() : "none")); }
};
ED_REGISTER(TapTarget, "");

class EventBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The world holds the service; events is only a plain pointer to it, valid as long as w.
    events = w.world.setService(std::make_shared<ed::EventSystem>(w.world, std::make_unique<ed::CanvasTargets>(w.world)));
    taps = std::make_unique<ed::PointerTaps>(*events);
    canvas = w.world.createNode("Canvas");
    canvas->addComponent<ed::Canvas>();
    canvas->rect.size = {1280, 720};
    w.world.step(0.02f);
  }
  // A tappable square at X under PARENT (the canvas by default).
  ed::Node* button(const std::string& name, float x = 0, ed::Node* parent = nullptr) {
    ed::Node* n = w.world.createNode(name, parent ? parent : canvas);
    // Squares are 100 wide, so tests that need several side by side place them 200 apart to keep
    // one from covering another.
    n->rect.position = {x, 0};
    n->rect.size = {100, 100};
    n->addComponent<ed::Image>();
    return n;
  }
  void tap(ed::Node* n) {
    std::string why;
    // A failed ASSERT leaves only this helper, without stepping the world; the calling test runs
    // on.
    ASSERT_TRUE(taps->tap(*n, why)) << why;
    w.world.step(0.02f);
  }
  ed::Vec2 centre(ed::Node* n) { return ed::RectGeometry::canvasCentre(*n); }

  // Declared first and so destroyed last, after taps, which works on the event system held by this
  // world.
  CoreWorld w;
  ed::EventSystem* events = nullptr;
  std::unique_ptr<ed::PointerTaps> taps;
  ed::Node* canvas = nullptr;
};

TEST_F(EventBindingTest, ByNameCallsTheTargetsHandlerWithTheTappedNode) {
  auto* target = w.world.createNode("panel")->addComponent<TapTarget>();
  ed::Node* a = button("btn_1", -200);
  ed::Node* b = button("btn_2", 200);
  EventInterface::AddOnEvent(a, target->node(), "Click", "onClick");
  EventInterface::AddOnEvent(b, target->node(), "Click", "onClick");
  tap(a);
  tap(b);
  // The handler receives the tapped button, not the panel it lives on, which is how one handler
  // can serve several buttons.
  EXPECT_EQ(target->got, (std::vector<std::string>{"Click:btn_1", "Click:btn_2"}));

  ed::Node* c = button("btn_3", 400);
  EventInterface::AddOnEvent(c, target->node(), "NoSuchHandler", "onClick");
  tap(c);
  EXPECT_TRUE(w.log.contains("SendMessage NoSuchHandler has no receiver!"));
}

TEST_F(EventBindingTest, BindingAgainReplacesTheHandler) {
  ed::Node* n = button("btn");
  std::vector<std::string> calls;
  // Without an event name the binding answers a tap. The second binding takes over the same slot,
  // so "first" is never recorded.
  NewEventInterface::AddOnEvent(n, [&](ed::Node*) { calls.push_back("first"); });
  NewEventInterface::AddOnEvent(n, [&](ed::Node* go) { calls.push_back("second:" + go->name()); });
  tap(n);
  EXPECT_EQ(calls, (std::vector<std::string>{"second:btn"}));
  EXPECT_EQ(NewEventInterface::Get(n), n->getComponent<NewEventInterface>());
}

TEST_F(EventBindingTest, UnknownEventNamesBindNothing) {
  ed::Node* n = button("btn");
  NewEventInterface::AddOnEvent(n, [](ed::Node*) {}, "onclick");  // names are case-sensitive
  // An unknown name does not even add the component and logs nothing, unlike a known name whose
  // control is missing, which leaves a log line.
  EXPECT_EQ(n->getComponent<NewEventInterface>(), nullptr);
  EXPECT_EQ(w.log.lines().size(), 0u);
}

TEST_F(EventBindingTest, ADisabledButtonStopsItsButtonBindingButNotATapBinding) {
  ed::Node* viaButton = button("viaButton", -200);
  ed::Node* viaTap = button("viaTap", 200);
  viaButton->addComponent<ed::Button>();
  viaTap->addComponent<ed::Button>();
  int buttonCalls = 0, tapCalls = 0;
  NewEventInterface::AddOnEvent(viaButton, [&](ed::Node*) { ++buttonCalls; }, "ButtononClick");
  NewEventInterface::AddOnEvent(viaTap, [&](ed::Node*) { ++tapCalls; }, "onClick");
  tap(viaButton);
  tap(viaTap);
  viaButton->getComponent<ed::Button>()->setInteractable(false);
  viaTap->getComponent<ed::Button>()->setInteractable(false);
  // The tap itself must still succeed on a disabled button, since tap asserts it. Only the binding
  // that goes through the Button is silenced, so its count stays at 1 while the direct one reaches
  // 2.
  tap(viaButton);
  tap(viaTap);
  EXPECT_EQ(buttonCalls, 1);
  EXPECT_EQ(tapCalls, 2);
}

TEST_F(EventBindingTest, ControlBindingsLeaveExactlyOneListener) {
  ed::Node* n = button("slider");
  auto* slider = n->addComponent<ed::Slider>();
  // Binding also removes listeners that were added to the control directly, so this one is gone
  // when the count is taken.
  slider->addValueChangedListener([](float) {});
  int calls = 0;
  NewEventInterface::AddOnEvent(n, [&](ed::Node*) { ++calls; }, "onSliderChang");
  NewEventInterface::AddOnEvent(n, [&](ed::Node*) { calls += 10; }, "onSliderChang");
  EXPECT_EQ(slider->valueChangedListenerCount(), 1u);
  slider->setValue(0.7f);
  // Both bindings together would give 11; 10 shows that only the later one is left.
  EXPECT_EQ(calls, 10);

  ed::Node* field = button("code", 300);
  auto* input = field->addComponent<ed::InputField>();
  std::string got;
  NewEventInterface::AddOnEvent(field, [&](ed::Node* go) { got = go->name(); }, "onEditEnd");
  EXPECT_EQ(input->endEditListenerCount(), 1u);
  input->activate();
  // Leaving the active field is what raises the end-of-edit event.
  input->deactivate();
  EXPECT_EQ(got, "code");
}

TEST_F(EventBindingTest, AControlBindingOnANodeWithoutTheControlFailsWithALogLine) {
  ed::Node* n = button("plain");
  NewEventInterface::AddOnEvent(n, [](ed::Node*) {}, "ButtononClick");
  EXPECT_TRUE(w.log.contains("has no control for ButtononClick"));
  EXPECT_EQ(n->getComponent<NewEventInterface>(), nullptr);
}

TEST_F(EventBindingTest, PressCallsEveryFrameWhileHeldAndStopsOnRelease) {
  // Both event names behave alike: they call for as long as the pointer is held. Even
  // "OnPointerExit" does not depend on the pointer leaving the node. The name serves as node name
  // and event name at once.
  for (const char* name : {"onPress", "OnPointerExit"}) {
    ed::Node* n = button(name);
    int calls = 0;
    NewEventInterface::AddOnEvent(n, [&](ed::Node*) { ++calls; }, name);
    // The pointer is driven directly because a tap would release it again at once.
    events->pointerDown(0, centre(n));
    for (int i = 0; i < 10; ++i) w.world.step(0.02f);
    EXPECT_TRUE(NewEventInterface::Get(n)->isPress);
    // One call of leeway, so the test does not depend on whether the frame of the press or the
    // last frame counts.
    EXPECT_NEAR(calls, 10, 1) << name;
    events->pointerMove(0, {600, 300});  // leaving the node is not a release
    w.world.step(0.02f);
    EXPECT_NEAR(calls, 11, 1) << name;
    events->pointerUp(0, {600, 300});
    // Taken after the release and before the next step, so any further call in the five frames
    // shows up.
    int atRelease = calls;
    for (int i = 0; i < 5; ++i) w.world.step(0.02f);
    EXPECT_EQ(calls, atRelease) << name;
    EXPECT_FALSE(NewEventInterface::Get(n)->isPress);
    // The binding refers to this round's calls variable, and the next button sits at the same
    // place, so the node must be gone before the round ends.
    w.world.destroyImmediate(n);
  }
}

TEST_F(EventBindingTest, DownAndUpReachTheirOwnSlots) {
  ed::Node* n = button("btn");
  std::vector<std::string> calls;
  NewEventInterface::AddOnEvent(n, [&](ed::Node*) { calls.push_back("down"); }, "onDown");
  NewEventInterface::AddOnEvent(n, [&](ed::Node*) { calls.push_back("up"); }, "onUp");
  NewEventInterface::AddOnEvent(n, [&](ed::Node*) { calls.push_back("click"); }, "onClick");
  tap(n);
  // The three bindings share one component without replacing each other; a single tap reaches them
  // in this order.
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventBindingTest, TheRelayPassesItsNodeToItsGrandparent) {
  ed::Node* a = button("A");
  auto* target = a->addComponent<TapTarget>();
  ed::Node* b = w.world.createNode("B", a);
  // C lies two levels below A. The relay on C skips B and calls Click1, not Click, on A, passing C
  // as the node.
  ed::Node* c = button("C", 0, b);
  c->addComponent<btnClick>();
  tap(c);
  EXPECT_EQ(target->got, (std::vector<std::string>{"Click1:C"}));
}

}  // namespace
