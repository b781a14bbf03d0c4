#pragma once
// A button: calls its click listeners when the player presses and releases on it while it is
// interactable. Listeners are removable by the id addClickListener returns.
//
// Template: { "type": "Button", "interactable": true }
#include <functional>

#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace ed {

class Button : public Selectable {
  ED_COMPONENT(Button)
 public:
  int addClickListener(std::function<void()> listener) { return clickListeners_.add(std::move(listener)); }
  bool removeClickListener(int id) { return clickListeners_.remove(id); }
  void removeAllClickListeners() { clickListeners_.clear(); }
  size_t clickListenerCount() const { return clickListeners_.size(); }

  // As if the player clicked it: nothing when it is not interactable.
  void click();

  uint32_t pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
  void onPointerClick(const PointerEvent& e) override;

  static void describe(ClassBuilder<Button>& c);

 private:
  ListenerList<> clickListeners_;
};

}  // namespace ed
