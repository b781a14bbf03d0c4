#pragma once
// A canvas: the root of a group of UI drawn together, in reference pixels (1280×720, landscape),
// scaled to fit the window with letterboxing. Canvases are drawn by ascending sortOrder (the
// game's scene canvas under its UI canvas), each one's subtree in tree order, parents first.
// A root-level canvas covers the whole reference area. Root-level nodes without a canvas draw
// as if they had one with sortOrder 0.
//
// Template: { "type": "Canvas", "sortOrder": 10 }
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ed {

class Canvas : public Component {
  ED_COMPONENT(Canvas)
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;
  static Vec2 referenceSize() { return {kReferenceWidth, kReferenceHeight}; }

  int sortOrder = 0;

  void awake() override;
  static void describe(ClassBuilder<Canvas>& c);
};

}  // namespace ed
