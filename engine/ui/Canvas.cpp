#include "engine/ui/Canvas.h"

#include "engine/core/Node.h"

namespace ed {

void Canvas::describe(ClassBuilder<Canvas>& c) { c.field("sortOrder", &Canvas::sortOrder); }
ED_REGISTER(Canvas, "");

// A root-level canvas is the whole screen: content laid out against its rect finds the
// reference area whatever the template wrote.
void Canvas::awake() {
  Node* n = node();
  if (n->parent() && n->parent()->parent()) return;
  n->rect.position = {0, 0};
  n->rect.size = referenceSize();
  n->rect.scale = {1, 1};
  n->rect.rotation = 0;
  n->rect.pivot = {0.5f, 0.5f};
}

}  // namespace ed
