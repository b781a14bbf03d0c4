#pragma once
// A scroll view: dragging inside it moves its content node, which is drawn and hit-tested only
// inside the viewport's rect (the viewport defaults to the scroll rect's own node). Content
// stops at its edges ("Clamped") or may be pulled past them and springs back ("Elastic"); with
// inertia it keeps gliding after a flick. A disabled scroll rect does not scroll, but its
// viewport still clips.
//
// Template: { "type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
//             "horizontal": false, "vertical": true, "movementType": "Elastic",
//             "inertia": true, "decelerationRate": 0.135 }
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace ed {

class Node;

class ScrollRect : public Component, public PointerHandler {
  ED_COMPONENT(ScrollRect)
 public:
  Ref<Node> content;
  Ref<Node> viewport;
  bool horizontal = true;
  bool vertical = true;
  std::string movementType = "Elastic";  // Elastic, Clamped, Unrestricted
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second

  Node* viewportNode() const;
  // 0…1 on each axis: (0, 1) is the top-left end of the content, as a list starts.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);
  void stopMovement() { velocity_ = {}; }

  uint32_t pointerEvents() const override;
  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override;
  void update() override;

  static void describe(ClassBuilder<ScrollRect>& c);

 private:
  Vec2 overshoot(Vec2 contentPosition) const;  // how far the content lies past its bounds
  Vec2 limits() const;                          // the content's free travel on each axis
  void moveContent(Vec2 to);

  Vec2 velocity_;
  Vec2 dragStartContent_, dragStartPointer_;
  bool dragging_ = false;
};

}  // namespace ed
