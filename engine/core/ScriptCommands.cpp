/*
 * Keeps a process-wide table of commands by name. Adding a name again replaces its entry, and
 * pointers from find stay valid as the map grows.
 */
#include "engine/core/ScriptCommands.h"

#include <map>

namespace ed {
namespace {
std::map<std::string, ScriptCommands::Command>& table() {
  static std::map<std::string, ScriptCommands::Command> t;
  return t;
}
}  // namespace

void ScriptCommands::add(const std::string& name, Fn fn, Timing timing) { table()[name] = {std::move(fn), timing}; }

const ScriptCommands::Command* ScriptCommands::find(const std::string& name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

}  // namespace ed
