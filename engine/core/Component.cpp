/*
 * Passes a component's timers, routines and enable changes on to its World, which is reached
 * through node_, so the timer and routine calls need a component attached to a node.
 */
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace ed {

World& Component::world() const { return node_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without an active node only the flag is stored and World is not told.
  if (!node_ || !node_->activeInHierarchy()) return;
  if (on) world().activated(this);
  else world().deactivated(this);
}

void Component::invoke(const std::string& method, float seconds) {
  // The due time is absolute: 2 seconds asked for at game time 10 gives 12. Rate 0 means no
  // repeat.
  world().scheduleInvoke(this, method, world().time().now() + seconds, 0);
}

void Component::invokeRepeating(const std::string& method, float seconds, float rate) {
  world().scheduleInvoke(this, method, world().time().now() + seconds, rate);
}

void Component::cancelInvoke() { world().cancelInvokes(this, nullptr); }
void Component::cancelInvoke(const std::string& method) { world().cancelInvokes(this, &method); }
bool Component::isInvoking(const std::string& method) const { return world().hasInvoke(this, method); }

void Component::startRoutine(Routine routine) { world().addRoutine(this, std::move(routine)); }
void Component::stopAllRoutines() { world().stopRoutines(this); }

}  // namespace ed
