#include "engine/rx/MessageBroker.h"

namespace ed::rx {

MessageBroker& MessageBroker::Default() {
  static MessageBroker broker;
  return broker;
}

}  // namespace ed::rx
