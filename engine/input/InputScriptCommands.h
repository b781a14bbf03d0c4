#pragma once
// Script commands for input a tap cannot express, as the session recorder writes them:
//   pointer-down X Y | pointer-move X Y | pointer-up X Y   (a drag; reference pixels from the
//                                                           canvas's top-left corner, y down)
//   type TEXT                                              (typed into the selected input field)
//   key Return|Backspace|Delete|Escape
// Registered with the script driver from a static initialiser.
#include <optional>
#include <string>

#include "engine/input/TextInputReceiver.h"

namespace ed {

class InputScriptCommands {
 public:
  static const char* keyName(EditKey key);
  static std::optional<EditKey> keyByName(const std::string& name);
};

}  // namespace ed
