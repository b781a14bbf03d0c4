/*
 * Makes the colour and raycast flag of drawn components settable from templates.
 */
#include "engine/ui/Graphic.h"

namespace ed {

void Graphic::describe(ClassBuilder<Graphic>& c) {
  c.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}
ED_REGISTER(Graphic, "");

}  // namespace ed
