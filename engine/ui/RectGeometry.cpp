/*
 * Builds the map from a node to the canvas and answers corner, centre and hit questions with it.
 * localToCanvas() and childSpace() call each other, one ancestor per round, until they reach a
 * root. Nothing is cached, so each query sees the current rects and costs a walk up the tree.
 */
#include "engine/ui/RectGeometry.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace ed {

Affine RectGeometry::localToCanvas(const Node& node) {
  const Node* parent = node.parent();
  // The world's roots (scene and persistent) are the canvas itself.
  Affine parentSpace = parent && parent->parent() ? childSpace(*parent) : Affine{};
  const RectTransform& r = node.rect;
  // Read from the right: scale and rotation act around the pivot, then the position moves the
  // result within the parent's child space.
  return parentSpace * Affine::translate(r.position) * Affine::rotate(r.rotation) * Affine::scale(r.scale);
}

Affine RectGeometry::childSpace(const Node& node) {
  const RectTransform& r = node.rect;
  // Children are measured from the rect's centre, not its pivot. Pivot (0, 0) with size 100 x 40
  // gives the offset (50, 20); a centred pivot gives none.
  Vec2 centre{(0.5f - r.pivot.x) * r.size.x, (0.5f - r.pivot.y) * r.size.y};
  return localToCanvas(node) * Affine::translate(centre);
}

LocalRect RectGeometry::localRect(const Node& node) {
  const RectTransform& r = node.rect;
  return {-r.pivot.x * r.size.x, -r.pivot.y * r.size.y, (1 - r.pivot.x) * r.size.x, (1 - r.pivot.y) * r.size.y};
}

std::array<Vec2, 4> RectGeometry::canvasCorners(const Node& node) {
  Affine m = localToCanvas(node);
  LocalRect l = localRect(node);
  return {m.apply({l.left, l.bottom}), m.apply({l.right, l.bottom}), m.apply({l.right, l.top}), m.apply({l.left, l.top})};
}

Vec2 RectGeometry::canvasCentre(const Node& node) { return localToCanvas(node).apply(localRect(node).centre()); }

bool RectGeometry::contains(const Node& node, Vec2 canvasPoint) {
  Affine m = localToCanvas(node);
  if (m.determinant() == 0) return false;  // scaled to nothing: a closed pop-up
  return localRect(node).contains(m.inverse().apply(canvasPoint));
}

Vec2 RectGeometry::canvasToLocal(const Node& node, Vec2 canvasPoint) {
  return localToCanvas(node).inverse().apply(canvasPoint);
}

Vec2 RectGeometry::canvasToTopLeft(Vec2 p) {
  // The canvas origin lands at half the reference size and y changes direction; topLeftToCanvas()
  // is the exact inverse.
  return {p.x + Canvas::kReferenceWidth / 2, Canvas::kReferenceHeight / 2 - p.y};
}

Vec2 RectGeometry::topLeftToCanvas(Vec2 p) {
  return {p.x - Canvas::kReferenceWidth / 2, Canvas::kReferenceHeight / 2 - p.y};
}

}  // namespace ed
