/*
 * Keeps a value within a range and turns pointer positions into values and values into the places
 * of the fill and handle. Changes from the pointer, from setters and from awake all pass through
 * set, which limits the value, lays out the parts and then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectGeometry.h"

namespace ed {

void Slider::describe(ClassBuilder<Slider>& c) {
  c.field("value", &Slider::value_)
      .field("minValue", &Slider::minValue_)
      .field("maxValue", &Slider::maxValue_)
      .field("wholeNumbers", &Slider::wholeNumbers_)
      .field("direction", &Slider::direction_)
      .field("fillRect", &Slider::fillRect_)
      .field("handleRect", &Slider::handleRect_);
}
ED_REGISTER(Slider, "Selectable");

// Brings the initial value into range and places the parts without notifying listeners.
void Slider::awake() { set(value_, false); }

float Slider::clampValue(float v) const {
  // The range may be given backwards, with minValue_ above maxValue_, but std::clamp needs its
  // bounds in order.
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  // NaN would pass through std::clamp unchanged; it and both infinities become the lower bound.
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::setRange(float lo, float hi) {
  minValue_ = lo;
  maxValue_ = hi;
  set(value_, true);
}

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::set(float v, bool notify) {
  float next = clampValue(v);
  bool changed = next != value_;
  value_ = next;
  // Runs even when the value is unchanged, since setRange can move the parts without altering it.
  layoutParts();
  if (changed && notify) changed_(value_);
}

uint32_t Slider::pointerEvents() const { return Selectable::pointerEvents() | kBeginDrag | kDrag | kEndDrag; }

void Slider::onPointerDown(const PointerEvent& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
  if (isInteractable()) setFromPointer(e.position);
}

void Slider::setFromPointer(Vec2 canvasPosition) {
  Vec2 p = RectGeometry::canvasToLocal(*node(), canvasPosition);
  LocalRect r = RectGeometry::localRect(*node());
  bool vertical = direction_ == "BottomToTop" || direction_ == "TopToBottom";
  float span = vertical ? r.top - r.bottom : r.right - r.left;
  // A rect without extent has no place to measure, and dividing by its span would fail.
  if (span <= 0) return;
  // On a rect from -100 to 100, x = 50 gives 0.75; RightToLeft turns that into 0.25, which is 2.5
  // in a range of 0 to 10.
  float t = vertical ? (p.y - r.bottom) / span : (p.x - r.left) / span;
  if (direction_ == "RightToLeft" || direction_ == "TopToBottom") t = 1 - t;
  setValue(minValue_ + std::clamp(t, 0.0f, 1.0f) * (maxValue_ - minValue_));
}

// Sizes the fill to the value from the start edge of its parent, and puts the handle there.
void Slider::layoutParts() {
  float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
  bool vertical = direction_ == "BottomToTop" || direction_ == "TopToBottom";
  bool reversed = direction_ == "RightToLeft" || direction_ == "TopToBottom";
  auto place = [&](Node* part, bool fill) {
    if (!part || !part->parent()) return;
    RectTransform& r = part->rect;
    float length = vertical ? part->parent()->rect.size.y : part->parent()->rect.size.x;
    // Positions count from the middle of the parent, so its edges lie at plus and minus half its
    // length.
    float start = reversed ? length / 2 : -length / 2, dir = reversed ? -1.0f : 1.0f;
    float& size = vertical ? r.size.y : r.size.x;
    float& pos = vertical ? r.position.y : r.position.x;
    float pivot = vertical ? r.pivot.y : r.pivot.x;
    if (fill) {
      size = length * t;
      // The pivot offset keeps the fill's outer edge on the start edge. With length 200, t 0.25
      // and pivot 0.5, the size is 50 and the position -75, covering -100 to -50; reversed, it is
      // 75, covering 50 to 100.
      pos = reversed ? start - (1 - pivot) * size : start + pivot * size;
    } else {
      pos = start + dir * length * t;
    }
  };
  place(fillRect_.get(), true);
  place(handleRect_.get(), false);
}

}  // namespace ed
