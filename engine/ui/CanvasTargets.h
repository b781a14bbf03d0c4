#pragma once
// The pointer targets of a world's canvases: enabled Graphics with raycastTarget set, found from
// the top of the drawing order down inside their clip. What the platforms give the event system.
#include "engine/input/PointerTargets.h"

namespace ed {

class World;

class CanvasTargets : public PointerTargets {
 public:
  explicit CanvasTargets(World& world) : world_(world) {}
  Node* raycast(Vec2 position) const override;
  Vec2 centreOf(const Node& node) const override;
  bool onCanvas(Vec2 position) const override;
  Vec2 fromTopLeft(Vec2 point) const override;

 private:
  World& world_;
};

}  // namespace ed
