/*
 * Runs the click listeners for a pointer click or a direct click() call, but only while
 * interactable.
 */
#include "engine/ui/Button.h"

namespace ed {

void Button::describe(ClassBuilder<Button>&) {}
ED_REGISTER(Button, "Selectable");

void Button::click() {
  if (isInteractable()) clickListeners_();
}

void Button::onPointerClick(const PointerEvent&) { click(); }

}  // namespace ed
