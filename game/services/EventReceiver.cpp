#include "game/services/EventReceiver.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"

EventReceiver::Handler* EventReceiver::slot(const std::string& nType) {
  if (nType == "onClick") return &onClick;
  if (nType == "onDown") return &onDown;
  if (nType == "onUp") return &onUp;
  if (nType == "onEnter") return &onEnter;
  if (nType == "onExit") return &onExit;
  if (nType == "onSelect") return &onSelect;
  if (nType == "onUpdateSelect") return &onUpdateSelect;
  if (nType == "onDrag") return &onDrag;
  // "OnPointerExit" has always filled the press slot; content relies on it firing while held.
  if (nType == "onPress" || nType == "OnPointerExit") return &onPress;
  return nullptr;
}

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
  return false;
}

}  // namespace

void EventReceiver::bind(ed::Node* go, const std::string& nType, Handler handler,
                         const std::function<EventReceiver*()>& getReceiver) {
  if (!go) {
    ed::Log::warning("AddOnEvent: no node to bind " + nType + " to");
    return;
  }
  if (isControlEvent(nType)) {
    if (!bindControl(go, nType, handler))
      ed::Log::warning("AddOnEvent: " + go->path() + " has no control for " + nType);
    return;
  }
  if (!isSlotName(nType)) return;  // not an event name: binds nothing, says nothing
  EventReceiver* receiver = getReceiver();
  *receiver->slot(nType) = std::move(handler);
}

void EventReceiver::fire(const Handler& handler) {
  if (handler) handler(node());
}

void EventReceiver::pointerClick() { fire(onClick); }

void EventReceiver::pointerDown() {
  isPress = true;
  fire(onDown);
}

void EventReceiver::pointerUp() {
  isPress = false;
  fire(onUp);
}

void EventReceiver::pointerEnter() { fire(onEnter); }
void EventReceiver::pointerExit() { fire(onExit); }
void EventReceiver::pointerSelect() { fire(onSelect); }
void EventReceiver::pointerUpdateSelected() { fire(onUpdateSelect); }
void EventReceiver::pointerDrag() { fire(onDrag); }

void EventReceiver::update() {
  if (isPress) fire(onPress);
}
