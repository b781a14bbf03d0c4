#pragma once
// What EventInterface and NewEventInterface put on a bound node: one handler slot per pointer
// event, each holding at most one handler (binding again replaces it), plus press tracking that
// calls the press slot every frame between pointer down and pointer up.
#include <functional>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace ed {
class Node;
}

class EventReceiver : public ed::Component {
 public:
  using Handler = std::function<void(ed::Node* go)>;

  Handler onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onPress;
  bool isPress = false;

  // The slot an event name binds ("onClick" … "onPress", and "OnPointerExit", which shares the
  // press slot); nullptr for any other name.
  Handler* slot(const std::string& nType);
  static bool isSlotName(const std::string& nType);

  // Binds NTYPE on GO to HANDLER: a control event ("ButtononClick", "onSliderChang",
  // "onEditEnd") of GO's control, else the slot of GO's receiver RECEIVER; any other name binds
  // nothing. GETRECEIVER is called only when a slot is bound.
  static void bind(ed::Node* go, const std::string& nType, Handler handler,
                   const std::function<EventReceiver*()>& getReceiver);

  // Pointer events as the input layer delivers them to this node.
  void pointerClick();
  void pointerDown();
  void pointerUp();
  void pointerEnter();
  void pointerExit();
  void pointerSelect();
  void pointerUpdateSelected();
  void pointerDrag();

  void update() override;

 private:
  void fire(const Handler& handler);
};
