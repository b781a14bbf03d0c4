/*
 * Listens for onUp on its own node and passes it on as Click1 to the grandparent, with the node
 * the listener was given as argument.
 */
#include "game/services/btnClick_c.h"

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "game/services/NewEventInterface.h"

// Declares the call relay makes; "../.." has to stay in step with the two parent() steps there.
void btnClick_c::describe(ed::ClassBuilder<btnClick_c>& c) { c.calls("Click1", "../.."); }
ED_REGISTER(btnClick_c, "");

void btnClick_c::awake() {
  ed::Ref<btnClick_c> self(this);
  // Released after a press on this object (a world object rather than a button).
  NewEventInterface::AddOnEvent(node(), [self](ed::Node* go) {
    if (btnClick_c* live = self.get()) live->relay(go);
  }, "onUp");
}

void btnClick_c::relay(ed::Node* go) {
  ed::Node* parent = node()->parent();
  ed::Node* grandparent = parent ? parent->parent() : nullptr;
  if (!grandparent) {
    ed::Log::warning("btnClick_c: " + node()->path() + " has no grandparent to pass Click1 to");
    return;
  }
  grandparent->sendMessage("Click1", ed::Ref<ed::Node>(go));
}
