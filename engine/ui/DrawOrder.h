#pragma once
// Every active node of the world in drawing order, each with its map to canvas space, its
// opacity from the canvas down, and the clip rect of the scroll views it lies in. Canvases are
// drawn by ascending sortOrder (a root-level node without a canvas counts as 0, scene roots
// before persistent roots on a tie, a nested canvas is drawn with its own sortOrder), each
// subtree in tree order, parents before children. The renderer draws this list front to back
// and the event system hit-tests it back to front, so what you see is what you tap.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Affine.h"
#include "engine/ui/RectGeometry.h"

namespace ed {

class Node;
class World;

struct ClipRect {
  float left = -1e30f, bottom = -1e30f, right = 1e30f, top = 1e30f;
  bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  bool empty() const { return right <= left || top <= bottom; }
  bool unbounded() const { return left <= -1e29f && right >= 1e29f && bottom <= -1e29f && top >= 1e29f; }
  ClipRect intersect(const ClipRect& o) const;
};

struct DrawItem {
  Node* node;
  Affine toCanvas;  // the node's local space (origin at its pivot) to canvas space
  ClipRect clip;
};

class DrawOrder {
 public:
  // Fills OUT (cleared first). Nodes are valid until the tree changes.
  static void collect(World& world, std::vector<DrawItem>& out);
};

}  // namespace ed
