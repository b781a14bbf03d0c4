/*
 * Moves a content node behind a viewport by dragging, gliding and springing back. onBeginDrag()
 * stores the starting point, onDrag() places the content relative to it and estimates a velocity,
 * and after onEndDrag() update() carries the motion on. overshoot() is the common measure of being
 * out of bounds, and moveContent() is where positions are written, which keeps a locked axis
 * still.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectGeometry.h"

namespace ed {
namespace {

constexpr float kElasticity = 0.1f;  // seconds to spring back into bounds

// How far a pull past the edge really moves the content: less and less the further it goes.
float rubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretch < 0 ? -1.0f : 1.0f;
  // The result nears viewSize but never reaches it: with a view of 100, a pull of 20 moves about
  // 10 and a pull of 100 about 35.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

struct Span {
  float lo, hi;
};

}  // namespace

void ScrollRect::describe(ClassBuilder<ScrollRect>& c) {
  c.field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("movementType", &ScrollRect::movementType)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate);
}
ED_REGISTER(ScrollRect, "");

Node* ScrollRect::viewportNode() const {
  Node* v = viewport.get();
  // Without a separate viewport the component's own node serves as one.
  return v ? v : node();
}

uint32_t ScrollRect::pointerEvents() const { return kBeginDrag | kDrag | kEndDrag; }

// The correction that would bring the content at POSITION back inside its bounds: a content
// larger than the viewport must cover it, a smaller one sits at the top-left.
Vec2 ScrollRect::overshoot(Vec2 position) const {
  Node* c = content.get();
  if (!c) return {};
  Vec2 view = viewportNode()->rect.size;
  const RectTransform& r = c->rect;
  Vec2 size{r.size.x * r.scale.x, r.size.y * r.scale.y};
  Span x{position.x - r.pivot.x * size.x, 0}, y{position.y - r.pivot.y * size.y, 0};
  x.hi = x.lo + size.x;
  y.hi = y.lo + size.y;
  // Child positions count from the parent rect's centre, so for content directly under the
  // viewport the edges lie at plus and minus half the view.
  Span vx{-view.x / 2, view.x / 2}, vy{-view.y / 2, view.y / 2};
  Vec2 out;
  // For a view 100 wide and content 300 wide, x.lo = -30 leaves a gap on the left and gives -20;
  // x.lo = -270 puts the right edge at 30 and gives +20.
  if (size.x <= view.x) out.x = vx.lo - x.lo;
  else out.x = x.lo > vx.lo ? vx.lo - x.lo : x.hi < vx.hi ? vx.hi - x.hi : 0;
  // The top edge is checked first here, since y grows upwards and short content hangs from the
  // top.
  if (size.y <= view.y) out.y = vy.hi - y.hi;
  else out.y = y.hi < vy.hi ? vy.hi - y.hi : y.lo > vy.lo ? vy.lo - y.lo : 0;
  return out;
}

Vec2 ScrollRect::limits() const {
  Node* c = content.get();
  if (!c) return {};
  Vec2 view = viewportNode()->rect.size;
  return {std::max(0.0f, c->rect.size.x * c->rect.scale.x - view.x), std::max(0.0f, c->rect.size.y * c->rect.scale.y - view.y)};
}

Vec2 ScrollRect::normalizedPosition() const {
  Node* c = content.get();
  if (!c) return {};
  Vec2 view = viewportNode()->rect.size, travel = limits();
  const RectTransform& r = c->rect;
  float left = r.position.x - r.pivot.x * r.size.x * r.scale.x;
  float bottom = r.position.y - r.pivot.y * r.size.y * r.scale.y;
  // 0 is the left or bottom end, 1 the right or top. View 100, content 300 and left -150 give (-50
  // + 150) / 200 = 0.5. An axis without travel reports left or top, where overshoot() places small
  // content.
  return {travel.x > 0 ? (-view.x / 2 - left) / travel.x : 0, travel.y > 0 ? (-view.y / 2 - bottom) / travel.y : 1};
}

void ScrollRect::setNormalizedPosition(Vec2 n) {
  Node* c = content.get();
  if (!c) return;
  Vec2 view = viewportNode()->rect.size, travel = limits();
  RectTransform& r = c->rect;
  Vec2 p = r.position;
  // normalizedPosition() solved for the position.
  if (travel.x > 0) p.x = -view.x / 2 - std::clamp(n.x, 0.0f, 1.0f) * travel.x + r.pivot.x * r.size.x * r.scale.x;
  if (travel.y > 0) p.y = -view.y / 2 - std::clamp(n.y, 0.0f, 1.0f) * travel.y + r.pivot.y * r.size.y * r.scale.y;
  // overshoot() also aligns an axis that has no travel. The velocity is cleared so that an earlier
  // glide does not carry the content away from the new place.
  moveContent(p + overshoot(p));
  velocity_ = {};
}

void ScrollRect::moveContent(Vec2 to) {
  Node* c = content.get();
  if (!c) return;
  if (!horizontal) to.x = c->rect.position.x;
  if (!vertical) to.y = c->rect.position.y;
  c->rect.position = to;
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
  Node* c = content.get();
  if (!c || !isActiveAndEnabled()) return;
  dragging_ = true;
  // Touching the content stops a glide in progress.
  velocity_ = {};
  dragStartContent_ = c->rect.position;
  // From where the finger went down, so the content follows it exactly once the drag starts.
  dragStartPointer_ = RectGeometry::canvasToLocal(*viewportNode(), e.pressPosition);
}

void ScrollRect::onDrag(const PointerEvent& e) {
  Node* c = content.get();
  if (!dragging_ || !c || !isActiveAndEnabled()) return;
  Vec2 pointer = RectGeometry::canvasToLocal(*viewportNode(), e.position);
  // Measured from the start of the drag instead of adding up steps, so clamping and rubber-banding
  // in one event do not distort the next.
  Vec2 to = dragStartContent_ + (pointer - dragStartPointer_);
  Vec2 fix = overshoot(to);
  if (movementType == "Clamped") to = to + fix;
  if (movementType == "Elastic") {
    Vec2 view = viewportNode()->rect.size;
    // to + fix lies exactly on the edge and fix points inwards, so subtracting the rubber delta
    // leaves the content a reduced distance outside.
    if (fix.x != 0) to.x = to.x + fix.x - rubberDelta(fix.x, view.x);
    if (fix.y != 0) to.y = to.y + fix.y - rubberDelta(fix.y, view.y);
  }
  Vec2 before = c->rect.position;
  moveContent(to);
  float dt = world().time().deltaTime();
  if (dt > 0) {
    Vec2 v = (c->rect.position - before) * (1 / dt);
    // Blends the new speed in to even out jerky events: at dt 0.02 it counts for a fifth, from 0.1
    // on it replaces the old value.
    velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
  }
}

void ScrollRect::onEndDrag(const PointerEvent&) { dragging_ = false; }

// After a release: glide with inertia and come back inside the bounds.
void ScrollRect::update() {
  Node* c = content.get();
  float dt = world().time().deltaTime();
  if (!c || dragging_ || dt <= 0) return;
  Vec2 p = c->rect.position;
  Vec2 fix = overshoot(p);
  if (movementType == "Elastic" && (fix.x != 0 || fix.y != 0)) {
    // Each frame covers a share of the remaining distance, a fifth at dt 0.02; the cap prevents a
    // long frame from overshooting the edge.
    float k = std::min(1.0f, dt / kElasticity);
    p = p + fix * k;
    // Within half a unit the rest is added too, so the content lands on the edge instead of
    // creeping towards it.
    if (std::fabs(fix.x) < 0.5f) p.x += fix.x * (1 - k);
    if (std::fabs(fix.y) < 0.5f) p.y += fix.y * (1 - k);
    velocity_ = {};
  } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
    // The rate is the share of speed left after one second, whatever the frame rate: 0.25 leaves
    // half after 0.5 seconds.
    velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    // Decay alone would never reach zero, so a speed under 1 unit per second counts as stopped.
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    p = p + velocity_ * dt;
  } else {
    velocity_ = {};
  }
  if (movementType == "Clamped") {
    // The glide above may have crossed an edge; only the axis that hit it loses its speed.
    Vec2 clampFix = overshoot(p);
    if (clampFix.x != 0) velocity_.x = 0;
    if (clampFix.y != 0) velocity_.y = 0;
    p = p + clampFix;
  }
  if (p.x != c->rect.position.x || p.y != c->rect.position.y) moveContent(p);
}

}  // namespace ed
