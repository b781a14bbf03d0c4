#pragma once
// Binds a node's pointer event to a callback, usually an operation of the binding panel; the
// callback receives the tapped node.
#include <functional>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Math.h"
#include "game/services/EventReceiver.h"

using callBC = std::function<void(ed::Node* go)>;

class NewEventInterface : public EventReceiver {
  ED_COMPONENT(NewEventInterface)

 public:
  static void AddOnEvent(ed::Node* go, callBC bc, const std::string& nType = "onClick");
  static NewEventInterface* Get(ed::Node* go);
  static ed::Vec2 GetInutPosition();

  static void describe(ed::ClassBuilder<NewEventInterface>& c);
};
