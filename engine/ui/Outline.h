#pragma once
// An outline highlight around the node's graphic (image or text): its silhouette drawn in
// EFFECTCOLOR, shifted by EFFECTDISTANCE to each diagonal, under the graphic. Switched on and off
// by enabling the component.
//
// Template: { "type": "Outline", "effectColor": [1, 0.9, 0.2, 1], "effectDistance": [3, -3],
//             "enabled": false }
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ed {

class Outline : public Component {
  ED_COMPONENT(Outline)
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};

  static void describe(ClassBuilder<Outline>& c);
};

}  // namespace ed
