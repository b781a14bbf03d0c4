#include "engine/rx/MessageBroker.h"

#include "engine/core/World.h"

namespace ed::rx {

MessageBroker& MessageBroker::Default() {
  static MessageBroker broker;
  return broker;
}

// Each world starts with nobody listening.
ED_RESET_HOOK([] { MessageBroker::Default().clear(); });

}  // namespace ed::rx
