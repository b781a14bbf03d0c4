/*
 * Makes the outline's colour and offset settable from templates.
 */
#include "engine/ui/Outline.h"

namespace ed {

void Outline::describe(ClassBuilder<Outline>& c) {
  c.field("effectColor", &Outline::effectColor).field("effectDistance", &Outline::effectDistance);
}
ED_REGISTER(Outline, "");

}  // namespace ed
