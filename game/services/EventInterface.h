#pragma once
// Binds a node's pointer event to a handler called by name on a target node, looked up when the
// event fires: the handler receives the tapped node.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Math.h"
#include "game/services/EventReceiver.h"

class EventInterface : public EventReceiver {
  ED_COMPONENT(EventInterface)

 public:
  static void AddOnEvent(ed::Node* go, ed::Node* parent, const std::string& funcname, const std::string& nType);
  // GO's receiver, added when it has none.
  static EventInterface* Get(ed::Node* go);
  // The pointer's position in screen pixels.
  static ed::Vec2 GetInutPosition();

  static void describe(ed::ClassBuilder<EventInterface>& c);
};
