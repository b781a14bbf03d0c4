#pragma once
// Something drawn on a canvas: the common part of Image and Text. COLOR multiplies what is drawn
// (alpha included). A raycast target catches pointer events over its rect, whatever its alpha;
// one that is not lets them through to what lies beneath.
//
// Template fields: "color" ([r, g, b, a] 0…1 or "#rrggbbaa"), "raycastTarget" (default true).
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ed {

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;
  // Set by a selectable on its node (pressed or disabled tint); multiplies COLOR when drawn.
  // Not a template field.
  Color tint{1, 1, 1, 1};

  Color drawnColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
  static void describe(ClassBuilder<Graphic>& c);
};

}  // namespace ed
