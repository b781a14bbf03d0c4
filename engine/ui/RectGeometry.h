#pragma once
// Where a node's rect lies on the canvas, with the scale and rotation of every ancestor. A
// node's local space has its origin at its pivot, y up; its rect spans
// [-pivot·size, (1 - pivot)·size]. Canvas space: origin at the canvas centre, y up.
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/Affine.h"

namespace ed {

class Node;

struct LocalRect {
  float left, bottom, right, top;
  bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

class RectGeometry {
 public:
  static Affine localToCanvas(const Node& node);
  // From the node's local space to the space its children's positions are measured in.
  static Affine childSpace(const Node& node);
  static LocalRect localRect(const Node& node);
  static std::array<Vec2, 4> canvasCorners(const Node& node);  // bottom-left, bottom-right, top-right, top-left
  static Vec2 canvasCentre(const Node& node);
  static bool contains(const Node& node, Vec2 canvasPoint);
  static Vec2 canvasToLocal(const Node& node, Vec2 canvasPoint);

  // Canvas space ⇄ reference pixels from the top-left corner, y down (screenshots, tap-at).
  static Vec2 canvasToTopLeft(Vec2 p);
  static Vec2 topLeftToCanvas(Vec2 p);
};

}  // namespace ed
