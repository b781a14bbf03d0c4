#pragma once
// What a pointer handler is told about one pointer event. Positions are in canvas space: reference
// pixels with the origin at the canvas centre and y up, the same space as Node::worldPosition.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ed {

class Node;

struct PointerEvent {
  int pointerId = 0;       // 0: the mouse or the first finger (the primary pointer)
  Vec2 position;           // where the pointer is now, canvas space
  Vec2 pressPosition;      // where it went down, canvas space
  Vec2 delta;              // movement since this pointer's previous event, canvas units
  Vec2 screenPosition;     // where it is now in window pixels, origin top-left
  Ref<Node> hit;           // the topmost raycast target under the pointer now (may be empty)
  Ref<Node> pressed;       // the raycast target the pointer went down on (empty when it is up)
  bool dragging = false;   // moved past the drag threshold since it went down
};

}  // namespace ed
