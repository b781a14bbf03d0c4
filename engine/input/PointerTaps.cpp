/*
 * Taps a node or a point through the event system; a node is pressed only if it is active, on the
 * canvas and not covered at its centre, and otherwise WHY says what stopped it.
 */
#include "engine/input/PointerTaps.h"

#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"

namespace ed {

bool PointerTaps::tap(Node& node, std::string& why) {
  std::string path = node.path();
  if (!node.activeInHierarchy()) return why = path + " is inactive", false;
  const PointerTargets& targets = events_.targets();
  Vec2 centre = targets.centreOf(node);
  if (!targets.onCanvas(centre)) return why = path + " is off screen", false;
  Node* hit = events_.raycast(centre);
  if (!hit) return why = path + " has no raycast target at its centre", false;
  // A hit on a button's label counts for the button, because handlers are looked up from the hit
  // node through its ancestors.
  if (!hit->isChildOf(&node)) return why = path + " is covered by " + hit->path(), false;
  press(centre);
  return true;
}

void PointerTaps::tapAt(Vec2 point) {
  Vec2 centre = events_.targets().fromTopLeft(point);
  if (!events_.targets().onCanvas(centre)) {
    Log::warning("tap at " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y)) + " is outside the canvas, ignored");
    return;
  }
  press(centre);
}

// A finger's tap: down, up, and gone (nothing stays hovered).
void PointerTaps::press(Vec2 canvasPosition) {
  events_.pointerDown(0, canvasPosition);
  // Released at the same point, so no move is added and no drag begins.
  events_.pointerUp(0, canvasPosition);
  events_.pointerCancel(0);
}

}  // namespace ed
