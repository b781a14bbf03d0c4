#pragma once
// What EventInterface and NewEventInterface put on a bound node: one handler slot per pointer
// event, each holding at most one handler (binding again replaces it), plus press tracking that
// calls the press slot every frame between pointer down and pointer up.
#include <functional>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandler.h"

namespace ed {
class Node;
}

class EventReceiver : public ed::Component, public ed::PointerHandler {
 public:
  using Handler = std::function<void(ed::Node* go)>;

  // The slots by the names content binds them with. (They live in their own record because the
  // pointer handler's operations carry some of the same names.)
  struct Slots {
    Handler onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onPress;
  };
  Slots slots;
  bool isPress = false;

  // The slot an event name binds ("onClick" … "onPress", and "OnPointerExit", which shares the
  // press slot); nullptr for any other name.
  Handler* slot(const std::string& nType);
  static bool isSlotName(const std::string& nType);

  // Binds NTYPE on GO to HANDLER: a control event ("ButtononClick", "onSliderChang",
  // "onEditEnd") of GO's control, else the slot of the receiver GETRECEIVER gives; any other
  // name binds nothing. GETRECEIVER is called only when a slot is bound.
  static void bind(ed::Node* go, const std::string& nType, Handler handler,
                   const std::function<EventReceiver*()>& getReceiver);

  // ---- the pointer events this node hears
  uint32_t pointerEvents() const override;
  void onPointerClick(const ed::PointerEvent&) override;
  void onPointerDown(const ed::PointerEvent&) override;
  void onPointerUp(const ed::PointerEvent&) override;
  void onPointerEnter(const ed::PointerEvent&) override;
  void onPointerExit(const ed::PointerEvent&) override;
  void onSelect(const ed::PointerEvent&) override;
  void onUpdateSelected(const ed::PointerEvent&) override;
  void onDrag(const ed::PointerEvent&) override;

  void update() override;
  void onDisable() override;

 private:
  void fire(const Handler& handler);
};
