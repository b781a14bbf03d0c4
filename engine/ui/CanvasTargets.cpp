/*
 * Answers pointer queries from the list DrawOrder builds, so the hit order follows the drawing
 * order. Positions are in canvas space, with the origin at the centre.
 */
#include "engine/ui/CanvasTargets.h"

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectGeometry.h"

namespace ed {
namespace {

bool isRaycastTarget(const Node& n) {
  for (auto& c : n.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) return true;
  return false;
}

}  // namespace

Node* CanvasTargets::raycast(Vec2 position) const {
  static thread_local std::vector<DrawItem> items;
  DrawOrder::collect(world_, items);
  // The list runs from back to front, so the first match from the end is the topmost one.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!isRaycastTarget(*it->node) || !it->clip.contains(position)) continue;
    // A node scaled to zero has no inverse transform, and inverse() would return all zeros,
    // mapping every point to the local origin and giving false hits.
    if (it->toCanvas.determinant() == 0) continue;
    if (RectGeometry::localRect(*it->node).contains(it->toCanvas.inverse().apply(position))) return it->node;
  }
  return nullptr;
}

Vec2 CanvasTargets::centreOf(const Node& node) const { return RectGeometry::canvasCentre(node); }

bool CanvasTargets::onCanvas(Vec2 position) const {
  return std::fabs(position.x) <= Canvas::kReferenceWidth / 2 && std::fabs(position.y) <= Canvas::kReferenceHeight / 2;
}

Vec2 CanvasTargets::fromTopLeft(Vec2 point) const { return RectGeometry::topLeftToCanvas(point); }

}  // namespace ed
