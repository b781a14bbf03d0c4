/*
 * Attaches a listener to its own node at awake and turns each event it gets into a Click1 message
 * to the node two levels up.
 */
#include "game/services/btnClick.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "game/services/NewEventInterface.h"

void btnClick::describe(ed::ClassBuilder<btnClick>& c) { c.calls("Click1", "../.."); }
ED_REGISTER(btnClick, "");

void btnClick::awake() {
  ed::Ref<btnClick> self(this);
  NewEventInterface::AddOnEvent(node(), [self](ed::Node* go) {
    // The listener may outlive the component, so get() is tested before relay.
    if (btnClick* live = self.get()) live->relay(go);
  });
}

void btnClick::relay(ed::Node* go) {
  ed::Node* parent = node()->parent();
  ed::Node* grandparent = parent ? parent->parent() : nullptr;
  if (!grandparent) {
    ed::Log::warning("btnClick: " + node()->path() + " has no grandparent to pass Click1 to");
    return;
  }
  grandparent->sendMessage("Click1", ed::Ref<ed::Node>(go));
}
