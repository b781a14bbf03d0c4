/*
 * Turns a function name and a target node into a handler that sends that name as a message to the
 * target, then leaves the binding to EventReceiver::bind. The tapped node travels along as the
 * message's argument.
 */
#include "game/services/EventInterface.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"

void EventInterface::describe(ed::ClassBuilder<EventInterface>&) {}
ED_REGISTER(EventInterface, "");

EventInterface* EventInterface::Get(ed::Node* go) {
  if (auto* receiver = go->getComponent<EventInterface>()) return receiver;
  return go->addComponent<EventInterface>();
}

void EventInterface::AddOnEvent(ed::Node* go, ed::Node* parent, const std::string& funcname, const std::string& nType) {
  // Held as a Ref because the target may be destroyed while the tapped node lives on; a tap then
  // logs a warning instead of reaching a dead node.
  ed::Ref<ed::Node> target(parent);
  Handler handler = [target, funcname](ed::Node* tapped) {
    ed::Node* node = target.get();
    if (!node) {
      ed::Log::warning("EventInterface: the target of " + funcname + " is gone");
      return;
    }
    node->sendMessage(funcname, ed::Ref<ed::Node>(tapped));
  };
  // Capturing the raw node is fine here: bind calls the getter, if at all, before it returns.
  bind(go, nType, std::move(handler), [go] { return Get(go); });
}

ed::Vec2 EventInterface::GetInutPosition() {
  ed::EventSystem* events = ed::World::current().service<ed::EventSystem>();
  return events ? events->pointerScreenPosition() : ed::Vec2{};
}
