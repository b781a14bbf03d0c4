#pragma once
// Script commands that a subsystem adds to the headless driver (for example "select ITEM" from
// the inventory bar), registered by name from a static initialiser.
#include <functional>
#include <string>
#include <vector>

namespace ed {

class World;

class ScriptCommands {
 public:
  // Answers false with WHY when the command fails.
  using Fn = std::function<bool(World&, const std::vector<std::string>& args, std::string& why)>;
  // When the driver plays a command: as a player's input, in the input phase of the frame that
  // follows it, so that what its taps set off (a view built, a save) counts in that frame as it
  // would on a device; or before that frame, for a command that steps the world itself.
  enum class Timing { Input, OwnFrames };
  struct Command {
    Fn fn;
    Timing timing;
  };
  static void add(const std::string& name, Fn fn, Timing timing = Timing::Input);
  static const Command* find(const std::string& name);
};

}  // namespace ed
