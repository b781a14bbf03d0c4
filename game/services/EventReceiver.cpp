/*
 * Sends an event name one of two ways: to a listener on the node's own button, slider or input
 * field, or to a handler slot of a receiver component. bind() makes that choice. The filled slots
 * then decide in pointerEvents() which events the node asks for, and the on... methods hand the
 * node to the matching slot through fire(). Press tracking runs beside this: down sets isPress, up
 * or disabling clears it, and update() reads it each frame.
 */
#include "game/services/EventReceiver.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"

EventReceiver::Handler* EventReceiver::slot(const std::string& nType) {
  if (nType == "onClick") return &slots.onClick;
  if (nType == "onDown") return &slots.onDown;
  if (nType == "onUp") return &slots.onUp;
  if (nType == "onEnter") return &slots.onEnter;
  if (nType == "onExit") return &slots.onExit;
  if (nType == "onSelect") return &slots.onSelect;
  if (nType == "onUpdateSelect") return &slots.onUpdateSelect;
  if (nType == "onDrag") return &slots.onDrag;
  // "OnPointerExit" has always filled the press slot; content relies on it firing while held.
  if (nType == "onPress" || nType == "OnPointerExit") return &slots.onPress;
  return nullptr;
}

// Has to list the same names as slot(): bind() dereferences slot()'s result on the strength of
// this check, so a name known here but not there would be a null dereference.
bool EventReceiver::isSlotName(const std::string& nType) {
  for (const char* name : {"onClick", "onDown", "onUp", "onEnter", "onExit", "onSelect", "onUpdateSelect", "onDrag",
                           "onPress", "OnPointerExit"})
    if (nType == name) return true;
  return false;
}

namespace {

bool isControlEvent(const std::string& nType) {
  return nType == "ButtononClick" || nType == "onSliderChang" || nType == "onEditEnd";
}

// Replaces every listener of GO's control event by HANDLER; false when GO has no such control.
bool bindControl(ed::Node* go, const std::string& nType, const EventReceiver::Handler& handler) {
  // The listener keeps a Ref and tests it on each call, so a node destroyed in the meantime is
  // skipped.
  ed::Ref<ed::Node> watched(go);
  auto call = [watched, handler] {
    if (ed::Node* live = watched.get(); live && handler) handler(live);
  };
  if (nType == "ButtononClick") {
    auto* button = go->getComponent<ed::Button>();
    // Tested before any listener is removed, so a failed bind changes nothing on the node.
    if (!button) return false;
    button->removeAllClickListeners();
    button->addClickListener(call);
  } else if (nType == "onSliderChang") {
    auto* slider = go->getComponent<ed::Slider>();
    if (!slider) return false;
    slider->removeAllValueChangedListeners();
    // The new value is dropped, as is the text of an input field below; a handler gets just the
    // node and has to read the control itself.
    slider->addValueChangedListener([call](float) { call(); });
  } else {
    auto* input = go->getComponent<ed::InputField>();
    if (!input) return false;
    input->removeAllEndEditListeners();
    input->addEndEditListener([call](const std::string&) { call(); });
  }
  return true;
}

}  // namespace

void EventReceiver::bind(ed::Node* go, const std::string& nType, Handler handler,
                         const std::function<EventReceiver*()>& getReceiver) {
  if (!go) {
    ed::Log::warning("AddOnEvent: no node to bind " + nType + " to");
    return;
  }
  // Settled before the getter is touched, so a node bound only to control events gets no receiver
  // component.
  if (isControlEvent(nType)) {
    if (!bindControl(go, nType, handler))
      ed::Log::warning("AddOnEvent: " + go->path() + " has no control for " + nType);
    return;
  }
  if (!isSlotName(nType)) return;  // not an event name: binds nothing, says nothing
  // Asked for only now because the getters add a component when the node has none; an unknown name
  // must not leave one behind.
  EventReceiver* receiver = getReceiver();
  *receiver->slot(nType) = std::move(handler);
}

void EventReceiver::fire(const Handler& handler) {
  if (handler) handler(node());
}

// Only the bound events stop here, so an unbound drag still reaches a scroll view above; presses
// are always heard so isPress stays true to the pointer.
uint32_t EventReceiver::pointerEvents() const {
  // With only onDrag bound the result is down, up and drag. onPress needs no bit of its own, since
  // update() drives it from isPress.
  uint32_t events = ed::kPointerDown | ed::kPointerUp;
  if (slots.onClick) events |= ed::kPointerClick;
  if (slots.onEnter) events |= ed::kPointerEnter;
  if (slots.onExit) events |= ed::kPointerExit;
  if (slots.onSelect) events |= ed::kSelect;
  if (slots.onUpdateSelect) events |= ed::kUpdateSelected;
  if (slots.onDrag) events |= ed::kDrag;
  return events;
}

void EventReceiver::onPointerClick(const ed::PointerEvent&) { fire(slots.onClick); }

void EventReceiver::onPointerDown(const ed::PointerEvent&) {
  // Set before the handler runs, so a handler that reads isPress sees the press it is being told
  // about; onPointerUp clears it first for the same reason.
  isPress = true;
  fire(slots.onDown);
}

void EventReceiver::onPointerUp(const ed::PointerEvent&) {
  isPress = false;
  fire(slots.onUp);
}

void EventReceiver::onPointerEnter(const ed::PointerEvent&) { fire(slots.onEnter); }
void EventReceiver::onPointerExit(const ed::PointerEvent&) { fire(slots.onExit); }
void EventReceiver::onSelect(const ed::PointerEvent&) { fire(slots.onSelect); }
void EventReceiver::onUpdateSelected(const ed::PointerEvent&) { fire(slots.onUpdateSelect); }
void EventReceiver::onDrag(const ed::PointerEvent&) { fire(slots.onDrag); }

// Leaving the node does not clear isPress, so the press slot goes on firing after the pointer
// slides off, until the release or the node is disabled.
void EventReceiver::update() {
  if (isPress) fire(slots.onPress);
}

// A node switched off while held never hears the release.
void EventReceiver::onDisable() { isPress = false; }
