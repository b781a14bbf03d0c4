#pragma once
// What lies under the pointer, asked of the layer that lays the screen out (engine/ui answers
// with CanvasTargets): the event system hit-tests, and taps aim, through this without knowing
// which widgets exist. Positions are canvas space (origin at the centre, y up).
#include "engine/core/Math.h"

namespace ed {

class Node;

class PointerTargets {
 public:
  virtual ~PointerTargets() = default;
  // The topmost raycast target under POSITION in drawing order; nullptr: nothing there.
  virtual Node* raycast(Vec2 position) const = 0;
  // Where NODE's rect has its centre on the canvas.
  virtual Vec2 centreOf(const Node& node) const = 0;
  virtual bool onCanvas(Vec2 position) const = 0;
  // POINT in reference pixels from the canvas's top-left corner, y down (as in a screenshot).
  virtual Vec2 fromTopLeft(Vec2 point) const = 0;
};

}  // namespace ed
