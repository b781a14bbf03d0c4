/*
 * Keeps a PointerState for each pointer and turns raw downs, moves and ups into handler calls. A
 * press raycasts, updates the hover chain, moves the selection and stores the nodes that will get
 * the up, click and drag events, so a drag stays with its node wherever the pointer goes. Text and
 * editing keys go to the selected node instead, after the typing listeners. Handlers and listeners
 * can change the scene or call back in here, so receivers and listeners are copied before the
 * calls and checked again one by one.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace ed {
namespace {

// TYPE may combine several flags and one match is enough: kBeginDrag | kDrag also finds a handler
// that takes only kDrag.
bool takes(const Component& c, const PointerHandler& h, uint32_t type) {
  return (h.pointerEvents() & type) != 0 && c.isActiveAndEnabled();
}

bool hasHandler(const Node& n, uint32_t type) {
  for (auto& c : n.components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && takes(*c, *h, type)) return true;
  return false;
}

// The nearest ancestor-or-self of FROM with a live handler taking TYPE.
Node* handlerNode(Node* from, uint32_t type) {
  for (Node* n = from; n; n = n->parent())
    if (hasHandler(*n, type)) return n;
  return nullptr;
}

// Calls every handler on NODE that takes TYPE. Handlers may add, remove or destroy anything, so
// the receivers are collected first and each is checked again before its call.
void send(Node* node, uint32_t type, const PointerEvent& e) {
  if (!node) return;
  std::vector<Ref<Component>> receivers;
  for (auto& c : node->components())
    if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && takes(*c, *h, type)) receivers.emplace_back(c.get());
  for (auto& r : receivers) {
    Component* c = r.get();
    auto* h = c ? dynamic_cast<PointerHandler*>(c) : nullptr;
    if (!h || !takes(*c, *h, type)) continue;
    switch (type) {
      case kPointerDown: h->onPointerDown(e); break;
      case kPointerUp: h->onPointerUp(e); break;
      case kPointerClick: h->onPointerClick(e); break;
      case kPointerEnter: h->onPointerEnter(e); break;
      case kPointerExit: h->onPointerExit(e); break;
      case kBeginDrag: h->onBeginDrag(e); break;
      case kDrag: h->onDrag(e); break;
      case kEndDrag: h->onEndDrag(e); break;
      case kSelect: h->onSelect(e); break;
      case kDeselect: h->onDeselect(e); break;
      case kUpdateSelected: h->onUpdateSelected(e); break;
      default: break;
    }
  }
}

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Collects first and checks again like send(), but asks whether a receiver is enabled only just
// before its call.
template <class Fn>
void toReceivers(Node* n, Fn fn) {
  if (!n) return;
  std::vector<Ref<Component>> receivers;
  for (auto& c : n->components())
    if (dynamic_cast<TextInputReceiver*>(c.get())) receivers.emplace_back(c.get());
  for (auto& r : receivers)
    if (Component* c = r.get(); c && c->isActiveAndEnabled()) fn(*dynamic_cast<TextInputReceiver*>(c));
}

}  // namespace

EventSystem::EventSystem(World& world, std::unique_ptr<PointerTargets> targets)
    : world_(world), targets_(std::move(targets)) {
  // Both hooks capture this, so the destructor has to remove them, and the world must still exist
  // then.
  updateHook_ = world.addFrameHook(FramePhase::BeforeUpdate, [this] { updateSelected(); });
  endFrameHook_ = world.addFrameHook(FramePhase::EndOfFrame, [this] { endFrame(); });
}

EventSystem::~EventSystem() {
  world_.removeFrameHook(updateHook_);
  world_.removeFrameHook(endFrameHook_);
}

PointerEvent EventSystem::eventFor(int pointerId, const PointerState& p, Vec2 screenPosition) const {
  PointerEvent e;
  e.pointerId = pointerId;
  e.position = p.position;
  e.pressPosition = p.pressPosition;
  e.screenPosition = screenPosition;
  e.hit = p.hit;
  // Filled only while the pointer is down, so pointerUp must build its event before it clears the
  // state.
  e.pressed = p.down ? p.pressedOn : Ref<Node>();
  e.dragging = p.dragging;
  return e;
}

// Enter and exit go to every node on the changed part of the chain from the hit up to its root.
void EventSystem::updateHover(int, PointerState& p, const PointerEvent& e) {
  std::vector<Ref<Node>> now;
  for (Node* n = p.hit.get(); n; n = n->parent()) now.emplace_back(n);
  auto contains = [](const std::vector<Ref<Node>>& list, const Ref<Node>& n) {
    return std::find(list.begin(), list.end(), n) != list.end();
  };
  std::vector<Ref<Node>> before = std::move(p.hovered);
  p.hovered = now;
  // Exits run from the deepest node outwards, enters from the root inwards. Moving from one button
  // to its sibling in a panel sends an exit to the first and an enter to the second; the panel is
  // in both chains and hears nothing.
  for (auto& n : before)
    if (!contains(now, n)) send(n.get(), kPointerExit, e);
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!contains(before, *it)) send(it->get(), kPointerEnter, e);
}

void EventSystem::pointerDown(int pointerId, Vec2 position, Vec2 screenPosition) {
  PointerState& p = pointers_[pointerId];
  if (p.down) pointerCancel(pointerId);  // a release we never heard of: that press ends without a click
  // pointerCancel erases the entry, which leaves the reference above dangling, so the state is
  // looked up again.
  PointerState& s = pointers_[pointerId];
  s.down = true;
  s.dragging = false;
  s.position = s.pressPosition = position;
  s.hit = s.pressedOn = raycast(position);
  s.path = {position};
  s.times = {world_.time().now()};
  PointerEvent e = eventFor(pointerId, s, screenPosition);
  if (pointerId == 0) {
    primaryDownThisFrame_ = true;
    lastPosition_ = position;
    lastScreenPosition_ = screenPosition;
    // Iterates over a copy so that listeners can be added or removed during the calls; the count
    // check skips one removed by an earlier listener.
    auto listeners = downListeners_;
    for (auto& [id, fn] : listeners)
      if (downListeners_.count(id)) fn(e);
  }
  updateHover(pointerId, s, e);
  Node* hit = s.hit.get();
  setSelected(handlerNode(hit, kSelect));
  // Each handler is searched for on its own, so one press can store a button for the click and the
  // list around it for the drag.
  s.downHandler = handlerNode(hit, kPointerDown);
  s.clickHandler = handlerNode(hit, kPointerClick);
  s.dragHandler = handlerNode(hit, kBeginDrag | kDrag);
  send(s.downHandler.get(), kPointerDown, e);
}

void EventSystem::pointerMove(int pointerId, Vec2 position, Vec2 screenPosition) {
  PointerState& p = pointers_[pointerId];
  Vec2 delta = position - p.position;
  p.position = position;
  p.hit = raycast(position);
  if (pointerId == 0) lastPosition_ = position, lastScreenPosition_ = screenPosition;
  PointerEvent e = eventFor(pointerId, p, screenPosition);
  e.delta = delta;
  updateHover(pointerId, p, e);
  if (!p.down) return;
  p.path.push_back(position);
  p.times.push_back(world_.time().now());
  // The distance is measured from the press, not from the last move: from (0, 0), a move to (6, 7)
  // is about 9.2 and stays a press, while (6, 8) is exactly 10 and starts the drag.
  if (!p.dragging && p.dragHandler && distance(position, p.pressPosition) >= kDragThreshold) {
    p.dragging = e.dragging = true;
    // Dragging something else than what was pressed (a list under its buttons) takes the
    // press away: it is released at once and will not be clicked.
    if (p.downHandler && !(p.downHandler == p.dragHandler)) {
      send(p.downHandler.get(), kPointerUp, e);
      p.downHandler.reset();
      p.clickHandler.reset();
    }
    send(p.dragHandler.get(), kBeginDrag, e);
  }
  if (p.dragging) send(p.dragHandler.get(), kDrag, e);
}

void EventSystem::pointerUp(int pointerId, Vec2 position, Vec2 screenPosition) {
  PointerState& p = pointers_[pointerId];
  if (!p.down) return;
  // A release away from the last known position counts as a move first: a press at (0, 0) released
  // at (0, 30) with no move between still gives its drag handler the begin and drag events.
  if (distance(position, p.position) > 0) pointerMove(pointerId, position, screenPosition);
  PointerState& s = pointers_[pointerId];
  s.position = position;
  s.hit = raycast(position);
  PointerEvent e = eventFor(pointerId, s, screenPosition);
  // Copies are taken and the state is reset before the calls below, so a handler that asks about
  // this pointer or presses it again finds it already up.
  Ref<Node> click = s.clickHandler, drag = s.dragHandler, down = s.downHandler;
  bool dragging = s.dragging;
  std::vector<Vec2> path = std::move(s.path);
  std::vector<double> times = std::move(s.times);
  s.down = s.dragging = false;
  s.pressedOn.reset();
  s.downHandler.reset();
  s.clickHandler.reset();
  s.dragHandler.reset();
  send(down.get(), kPointerUp, e);
  // The search starts at the node under the release, so pressing a button's label and releasing on
  // its icon is still a click. It runs after kPointerUp, so a handler disabled by that event gets
  // no click.
  if (click && handlerNode(e.hit.get(), kPointerClick) == click.get()) send(click.get(), kPointerClick, e);
  if (dragging) send(drag.get(), kEndDrag, e);
  if (pointerId == 0) {
    // The release is added only if the path does not already end there, so a tap in place gives
    // one position and one time.
    if (path.empty() || !(path.back() == position)) path.push_back(position), times.push_back(world_.time().now());
    Gesture g{std::move(path), std::move(times)};
    auto listeners = gestureListeners_;
    for (auto& [id, fn] : listeners)
      if (gestureListeners_.count(id)) fn(g);
  }
}

void EventSystem::pointerCancel(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  PointerState& p = it->second;
  PointerEvent e = eventFor(pointerId, p, canvasToScreen(p.position));
  if (p.down) {
    send(p.downHandler.get(), kPointerUp, e);
    if (p.dragging) send(p.dragHandler.get(), kEndDrag, e);
  }
  // The pointer is erased before the exits go out, so code they call no longer finds it in
  // pointers_.
  std::vector<Ref<Node>> hovered = std::move(p.hovered);
  pointers_.erase(it);
  for (auto& n : hovered) send(n.get(), kPointerExit, e);
}

bool EventSystem::primaryHeld() const {
  auto it = pointers_.find(0);
  return it != pointers_.end() && it->second.down;
}

void EventSystem::setSelected(Node* node) {
  if (selected_.get() == node) return;
  PointerEvent e;
  e.position = lastPosition_;
  Ref<Node> previous = selected_;
  selected_ = node;
  send(previous.get(), kDeselect, e);
  // A deselect handler may have selected something else; then that choice stands and NODE gets no
  // select event.
  if (selected_.get() == node) send(node, kSelect, e);
}

void EventSystem::updateSelected() {
  if (Node* n = selected_.get()) {
    PointerEvent e;
    e.position = lastPosition_;
    send(n, kUpdateSelected, e);
  }
}

void EventSystem::endFrame() { primaryDownThisFrame_ = false; }

bool EventSystem::textInputWanted() const {
  Node* n = selected_.get();
  if (!n || !n->activeInHierarchy()) return false;
  for (auto& c : n->components())
    if (auto* r = dynamic_cast<TextInputReceiver*>(c.get()); r && c->isActiveAndEnabled() && r->wantsTextInput()) return true;
  return false;
}

void EventSystem::typed(const std::string& text, std::optional<EditKey> key) {
  auto listeners = typingListeners_;
  for (auto& [id, fn] : listeners)
    if (typingListeners_.count(id)) fn(text, key);
}

int EventSystem::addTypingListener(std::function<void(const std::string&, std::optional<EditKey>)> listener) {
  int id = nextListenerId_++;
  typingListeners_[id] = std::move(listener);
  return id;
}

void EventSystem::removeTypingListener(int id) { typingListeners_.erase(id); }

void EventSystem::textInput(const std::string& utf8) {
  typed(utf8, std::nullopt);
  toReceivers(selected_.get(), [&](TextInputReceiver& r) { r.onTextInput(utf8); });
}

void EventSystem::textEditing(const std::string& composition, int cursor) {
  // Unfinished composition goes to the receivers only; typing listeners hear text from textInput()
  // and keys from editKey().
  toReceivers(selected_.get(), [&](TextInputReceiver& r) { r.onTextEditing(composition, cursor); });
}

void EventSystem::editKey(EditKey key) {
  typed("", key);
  toReceivers(selected_.get(), [&](TextInputReceiver& r) { r.onEditKey(key); });
}

int EventSystem::addPrimaryDownListener(std::function<void(const PointerEvent&)> listener) {
  int id = nextListenerId_++;
  downListeners_[id] = std::move(listener);
  return id;
}

void EventSystem::removePrimaryDownListener(int id) { downListeners_.erase(id); }

int EventSystem::addGestureListener(std::function<void(const Gesture&)> listener) {
  int id = nextListenerId_++;
  gestureListeners_[id] = std::move(listener);
  return id;
}

void EventSystem::removeGestureListener(int id) { gestureListeners_.erase(id); }

void EventSystem::setScreenMapping(Vec2 canvasOriginOnScreen, float pixelsPerUnit) {
  screenOrigin_ = canvasOriginOnScreen;
  pixelsPerUnit_ = pixelsPerUnit;
}

Vec2 EventSystem::canvasToScreen(Vec2 p) const {
  // Canvas y points up and screen y down, hence the minus: with the default mapping, origin (640,
  // 360) and scale 1, canvas (100, 50) becomes (740, 310).
  return {screenOrigin_.x + p.x * pixelsPerUnit_, screenOrigin_.y - p.y * pixelsPerUnit_};
}

}  // namespace ed
