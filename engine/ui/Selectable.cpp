/*
 * Tracks whether a widget is hovered, pressed or switched off and shows it as the tint of the
 * graphic on the same node. The pointer handlers update a flag and call refreshTint, which picks
 * the tint afresh from the current flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

namespace ed {
namespace {

// How a widget's graphic looks in each state (multiplied into its colour).
constexpr Color kNormal{1, 1, 1, 1};
constexpr Color kHovered{0.96f, 0.96f, 0.96f, 1};
constexpr Color kPressed{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

void Selectable::describe(ClassBuilder<Selectable>& c) { c.field("interactable", &Selectable::interactable_); }
ED_REGISTER(Selectable, "");

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  // The hover flag stays, so a widget switched on again under the pointer gets its hover tint
  // back.
  if (!on) pressed_ = false;
  refreshTint();
}

bool Selectable::isInteractable() const { return interactable_ && isActiveAndEnabled(); }

uint32_t Selectable::pointerEvents() const { return kPointerDown | kPointerUp | kPointerEnter | kPointerExit; }

void Selectable::onPointerDown(const PointerEvent&) {
  pressed_ = isInteractable();
  refreshTint();
}

void Selectable::onPointerUp(const PointerEvent&) {
  pressed_ = false;
  refreshTint();
}

void Selectable::onPointerEnter(const PointerEvent&) {
  hovered_ = true;
  refreshTint();
}

void Selectable::onPointerExit(const PointerEvent&) {
  hovered_ = false;
  refreshTint();
}

void Selectable::onEnable() { refreshTint(); }

// Forgets hover and press, so the tint chosen on the next enable doesn't come from an interaction
// before it.
void Selectable::onDisable() {
  pressed_ = hovered_ = false;
  if (auto* g = getComponent<Graphic>()) g->tint = kNormal;
}

void Selectable::refreshTint() {
  auto* g = getComponent<Graphic>();
  if (!g) return;
  // The first match wins: disabled hides a press, and a press hides hovering.
  g->tint = !interactable_ ? kDisabled : pressed_ ? kPressed : hovered_ ? kHovered : kNormal;
}

}  // namespace ed
