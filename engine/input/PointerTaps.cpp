#include "engine/input/PointerTaps.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectGeometry.h"

namespace ed {
namespace {

bool onCanvas(Vec2 canvasPosition) {
  return std::fabs(canvasPosition.x) <= Canvas::kReferenceWidth / 2 && std::fabs(canvasPosition.y) <= Canvas::kReferenceHeight / 2;
}

}  // namespace

bool PointerTaps::tap(Node& node, std::string& why) {
  std::string path = node.path();
  if (!node.activeInHierarchy()) return why = path + " is inactive", false;
  Vec2 centre = RectGeometry::canvasCentre(node);
  if (!onCanvas(centre)) return why = path + " is off screen", false;
  Node* hit = events_.raycast(centre);
  if (!hit) return why = path + " has no raycast target at its centre", false;
  if (!hit->isChildOf(&node)) return why = path + " is covered by " + hit->path(), false;
  press(centre);
  return true;
}

void PointerTaps::tapAt(Vec2 point) {
  Vec2 centre = RectGeometry::topLeftToCanvas(point);
  if (!onCanvas(centre)) {
    Log::warning("tap at " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y)) + " is outside the canvas, ignored");
    return;
  }
  press(centre);
}

// A finger's tap: down, up, and gone (nothing stays hovered).
void PointerTaps::press(Vec2 canvasPosition) {
  events_.pointerDown(0, canvasPosition);
  events_.pointerUp(0, canvasPosition);
  events_.pointerCancel(0);
}

}  // namespace ed
