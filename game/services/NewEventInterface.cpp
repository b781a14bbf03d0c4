/*
 * Binds plain callbacks through the same EventReceiver::bind as EventInterface, but on its own
 * component type. A node can therefore carry both receivers, and filling a slot of one leaves the
 * other's slots alone.
 */
#include "game/services/NewEventInterface.h"

#include "engine/core/Node.h"
#include "game/services/EventInterface.h"

void NewEventInterface::describe(ed::ClassBuilder<NewEventInterface>&) {}
ED_REGISTER(NewEventInterface, "");

NewEventInterface* NewEventInterface::Get(ed::Node* go) {
  if (auto* receiver = go->getComponent<NewEventInterface>()) return receiver;
  return go->addComponent<NewEventInterface>();
}

void NewEventInterface::AddOnEvent(ed::Node* go, callBC bc, const std::string& nType) {
  bind(go, nType, std::move(bc), [go] { return Get(go); });
}

ed::Vec2 NewEventInterface::GetInutPosition() { return EventInterface::GetInutPosition(); }
