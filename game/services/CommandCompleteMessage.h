#pragma once
// Published on the message broker when a queued command completes (and when a command that
// waited for every line to be idle is started).
#include <string>

struct CommandCompleteMessage {
  std::string CommandTitle;
};
