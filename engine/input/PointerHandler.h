#pragma once
// Mixed into a component that wants pointer events on its node:
//
//   class EventInterface : public ed::Component, public ed::PointerHandler { … };
//
// The event system delivers each event to the nearest ancestor-or-self of the node under the
// pointer that has a handler taking that event; every such handler on that one node hears it.
// A handler says which events it takes through pointerEvents(), so a button inside a scroll view
// lets drags through to the scroll view.
#include <cstdint>

#include "engine/input/PointerEvent.h"

namespace ed {

enum PointerEventType : uint32_t {
  kPointerDown = 1u << 0,
  kPointerUp = 1u << 1,
  kPointerClick = 1u << 2,  // down and up on the same handler
  kPointerEnter = 1u << 3,
  kPointerExit = 1u << 4,
  kBeginDrag = 1u << 5,
  kDrag = 1u << 6,
  kEndDrag = 1u << 7,
  kSelect = 1u << 8,           // the node became the selected one (pressed)
  kDeselect = 1u << 9,         // another press took the selection away
  kUpdateSelected = 1u << 10,  // every frame while selected
  kAllPointerEvents = (1u << 11) - 1,
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // The events this handler takes; the others pass on to its ancestors.
  virtual uint32_t pointerEvents() const { return kAllPointerEvents; }

  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onEndDrag(const PointerEvent&) {}
  virtual void onSelect(const PointerEvent&) {}
  virtual void onDeselect(const PointerEvent&) {}
  virtual void onUpdateSelected(const PointerEvent&) {}
};

}  // namespace ed
