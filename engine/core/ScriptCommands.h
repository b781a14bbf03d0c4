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
  static void add(const std::string& name, Fn fn);
  static const Fn* find(const std::string& name);
};

}  // namespace ed
