#pragma once
// The common part of the widgets a player operates (Button, Slider, InputField): INTERACTABLE,
// and the tint of the node's own graphic while pressed or disabled. A non-interactable widget
// still catches its pointer events (they do not fall through to what is behind it) but does
// nothing with them.
//
// Template field: "interactable" (default true).
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace ed {

class Graphic;

class Selectable : public Component, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Interactable, enabled and its node active in the hierarchy.
  bool isInteractable() const;
  bool pressed() const { return pressed_; }

  uint32_t pointerEvents() const override;
  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerEnter(const PointerEvent& e) override;
  void onPointerExit(const PointerEvent& e) override;

  void onEnable() override;
  void onDisable() override;

  static void describe(ClassBuilder<Selectable>& c);

 protected:
  void refreshTint();

  bool interactable_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace ed
