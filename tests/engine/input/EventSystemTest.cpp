// Pointer events: hit-testing in drawing order, delivery to the nearest handler, click, drag,
// hover, selection, and what makes a node untappable.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/input/PointerProbe.h"
#include "tests/engine/ui/PresentationFixture.h"

namespace ed::test {
namespace {

using Heard = std::vector<std::string>;

// Gives the probes of a test one common list, so the order of events across different nodes can be
// compared, not just what each node heard.
class EventSystemTest : public PresentationFixture {
 protected:
  // The mask decides which events the probe takes; the others go looking for a handler further up.
  PointerProbe* probe(Node* n, uint32_t mask = kAllPointerEvents) {
    auto* p = n->addComponent<PointerProbe>();
    p->mask = mask;
    p->heard = heard_;
    return p;
  }
  Heard only(const std::string& prefix) const {
    Heard out;
    for (auto& h : *heard_)
      if (h.rfind(prefix, 0) == 0) out.push_back(h);
    return out;
  }
  // Shared ownership matters because this member is destroyed before the base fixture, whose nodes
  // may still hold probes pointing to the list.
  std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

TEST_F(EventSystemTest, EventsGoToTheNearestAncestorThatTakesThem) {
  Node* panel = box("panel", {0, 0}, {400, 400}, nullptr, false);
  Node* button = box("button", {0, 0}, {100, 100}, panel);
  Node* label = box("label", {0, 0}, {80, 40}, button);
  probe(panel, kAllPointerEvents);
  probe(button, kPointerClick);
  // The label is what the ray hits, but it has no handler, so the search for one starts there and
  // climbs.
  ASSERT_EQ(events().raycast({0, 0}), label);
  ASSERT_TRUE(tap(label));
  // The button takes only the click; down and up pass on to the panel.
  EXPECT_EQ(*heard_, (Heard{"panel:enter", "panel:select", "panel:down", "panel:up", "button:click", "panel:exit"}));
}

TEST_F(EventSystemTest, TopmostRaycastTargetWinsAndNonTargetsLetTapsThrough) {
  Node* below = box("below", {0, 0}, {200, 200});
  Node* above = box("above", {0, 0}, {200, 200});
  probe(below, kPointerClick);
  probe(above, kPointerClick);
  // A refused tap sends nothing: the list at the end holds the single click from the tap that
  // succeeded.
  EXPECT_FALSE(tap(below));
  EXPECT_EQ(why_, "Canvas/below is covered by Canvas/above");
  above->getComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(tap(below));
  above->getComponent<Image>()->raycastTarget = true;
  above->getComponent<Image>()->color.a = 0;  // invisible still catches taps
  EXPECT_EQ(events().raycast({0, 0}), above);
  EXPECT_EQ(*heard_, (Heard{"below:click"}));
}

TEST_F(EventSystemTest, CanvasSortOrderDecidesWhatIsOnTop) {
  Node* ui = world_.createNode("CanvasUi");
  // The sort order of the canvas outranks the order of creation. The popup spans x from -150 to
  // 150, so the ray at 500 misses it and reaches the room below.
  ui->addComponent<Canvas>()->sortOrder = 10;
  Node* popup = box("popup", {0, 0}, {300, 300}, ui);
  Node* room = box("room", {0, 0}, {1280, 720});  // created later, but on the lower canvas
  EXPECT_EQ(events().raycast({0, 0}), popup);
  EXPECT_EQ(events().raycast({500, 0}), room);
}

TEST_F(EventSystemTest, UntappableNodesSayWhy) {
  Node* hidden = box("hidden", {0, 0}, {100, 100});
  hidden->setActive(false);
  Node* away = box("away", {900, 0}, {100, 100});
  // The last argument leaves the box without a raycast target, so it is on screen and active yet
  // cannot be hit.
  Node* bare = box("bare", {-300, 0}, {100, 100}, nullptr, false);
  struct Case {
    Node* node;
    const char* why;
  } cases[] = {{hidden, "Canvas/hidden is inactive"},
               {away, "Canvas/away is off screen"},
               {bare, "Canvas/bare has no raycast target at its centre"}};
  for (auto& c : cases) {
    EXPECT_FALSE(tap(c.node)) << c.why;
    EXPECT_EQ(why_, c.why);
  }
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameHandler) {
  Node* a = box("a", {-200, 0}, {100, 100});
  Node* b = box("b", {200, 0}, {100, 100});
  probe(a, kPointerDown | kPointerUp | kPointerClick);
  probe(b, kPointerDown | kPointerUp | kPointerClick);
  events().pointerDown(0, {-200, 0});
  // The release still goes to a, which took the press, and not to b under the pointer. As the
  // release is over another handler, neither gets a click.
  events().pointerUp(0, {200, 0});
  EXPECT_EQ(*heard_, (Heard{"a:down", "a:up"}));
}

TEST_F(EventSystemTest, DraggingAListFromItsButtonScrollsAndCancelsTheClick) {
  Node* view = box("view", {0, 0}, {200, 200});
  Node* content = box("content", {0, 100}, {200, 600}, view, false);
  // With the pivot at the top edge, position y is where the list's top lies: 100 is the top of the
  // 200 high view, the unscrolled state.
  content->rect.pivot = {0.5f, 1};
  auto* scroll = view->addComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->movementType = "Clamped";
  Node* row = box("row", {0, -50}, {200, 80}, content);
  int clicks = 0;
  row->addComponent<Button>()->addClickListener([&] { ++clicks; });
  events().pointerDown(0, {0, 40});
  events().pointerMove(0, {0, 60});
  events().pointerMove(0, {0, 140});
  events().pointerUp(0, {0, 140});
  EXPECT_EQ(clicks, 0);
  // The pointer went from 40 to 140, and the content moved by the same 100, from 100 to 200. The
  // first short move is not lost.
  EXPECT_FLOAT_EQ(content->rect.position.y, 200);
  // Content stops at its end: 600 high in a 200 high view scrolls 400 at most.
  events().pointerDown(0, {0, -90});
  // An unlimited drag of 890 would put the content at 1090; clamping stops it at 100 + 400 = 500,
  // where the normalized position is 0.
  events().pointerMove(0, {0, 800});
  events().pointerUp(0, {0, 800});
  EXPECT_FLOAT_EQ(content->rect.position.y, 500);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
  // A row scrolled out of the viewport is clipped away: not tappable.
  EXPECT_FALSE(tap(row));
}

TEST_F(EventSystemTest, HoverEntersAndExitsAlongTheChain) {
  Node* outer = box("outer", {0, 0}, {400, 400});
  Node* inner = box("inner", {100, 0}, {100, 100}, outer);
  probe(outer, kPointerEnter | kPointerExit);
  probe(inner, kPointerEnter | kPointerExit);
  // Inner spans x from 50 to 150. Moving onto it does not leave outer, because outer is its
  // ancestor, so outer hears one enter and one exit over the whole path.
  events().pointerMove(0, {-100, 0});
  events().pointerMove(0, {100, 0});
  events().pointerMove(0, {-100, 0});
  events().pointerMove(0, {600, 0});
  EXPECT_EQ(*heard_, (Heard{"outer:enter", "inner:enter", "inner:exit", "outer:exit"}));
}

TEST_F(EventSystemTest, PressSelectsAndAnotherPressDeselects) {
  Node* a = box("a", {-200, 0}, {100, 100});
  box("empty", {200, 0}, {100, 100});
  probe(a, kSelect | kDeselect | kUpdateSelected);
  tap(a);
  // Two frames give the two updateselected entries. The frame after the second press adds none,
  // since nothing is selected by then.
  frame(2);
  events().pointerDown(0, {200, 0});
  events().pointerUp(0, {200, 0});
  frame();
  EXPECT_EQ(*heard_, (Heard{"a:select", "a:updateselected", "a:updateselected", "a:deselect"}));
  EXPECT_EQ(events().selected(), nullptr);
}

TEST_F(EventSystemTest, PrimaryDownIsSeenForOneFrameAndByListeners) {
  box("floor", {0, 0}, {1280, 720});
  std::vector<Vec2> downs;
  int id = events().addPrimaryDownListener([&](const PointerEvent& e) { downs.push_back(e.position); });
  events().pointerDown(1, {5, 5});  // a second finger is not the primary pointer
  events().pointerDown(0, {10, 20});
  EXPECT_TRUE(events().primaryDownThisFrame());
  EXPECT_TRUE(events().primaryHeld());
  frame();
  EXPECT_FALSE(events().primaryDownThisFrame());
  events().removePrimaryDownListener(id);
  // The listener is gone before this second press, so only the first position is recorded.
  events().pointerUp(0, {10, 20});
  events().pointerDown(0, {10, 20});
  EXPECT_EQ(downs, (std::vector<Vec2>{{10, 20}}));
}

TEST_F(EventSystemTest, TransformsDecideWhereANodeIsHit) {
  Node* parent = box("parent", {200, 0}, {10, 10}, nullptr, false);
  parent->rect.rotation = 90;
  parent->rect.scale = {2, 2};
  // The offset of 50 is scaled to 100 and turned by 90 degrees, which puts the centre at (200,
  // 100). Unrotated it would lie at (300, 0), where the next ray must find nothing.
  Node* bar = box("bar", {50, 0}, {100, 20}, parent);  // along the parent's x: up on screen
  EXPECT_EQ(events().raycast({200, 100}), bar);
  EXPECT_EQ(events().raycast({300, 0}), nullptr);
  parent->rect.scale = {0, 0};  // a closed pop-up is not hit at all
  EXPECT_EQ(events().raycast({200, 0}), nullptr);
}

TEST_F(EventSystemTest, HandlersMayDestroyWhatTheyAreTappedOn) {
  Node* button = box("button", {0, 0}, {100, 100});
  // The node vanishes in the middle of its own tap, so delivery must not touch it after the
  // listener returns; the tap still counts as successful.
  button->addComponent<Button>()->addClickListener([&] { world_.destroyImmediate(button); });
  EXPECT_TRUE(tap(button));
  frame();
  EXPECT_EQ(world_.find("Canvas/button"), nullptr);
}

TEST_F(EventSystemTest, TapOutsideTheCanvasIsIgnoredWithALogLine) {
  Node* floor = box("floor", {0, 0}, {1280, 720});
  probe(floor, kPointerClick);
  LogCapture log;
  // This tap must not be moved to the nearest edge: the floor would then hear two clicks.
  taps().tapAt({1300, 100});
  taps().tapAt({640, 360});
  EXPECT_TRUE(log.contains("tap at 1300 100 is outside the canvas, ignored"));
  EXPECT_EQ(*heard_, (Heard{"floor:click"}));
  EXPECT_EQ(heard_->size(), 1u);
}

}  // namespace
}  // namespace ed::test
