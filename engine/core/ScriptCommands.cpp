#include "engine/core/ScriptCommands.h"

#include <map>

namespace ed {
namespace {
std::map<std::string, ScriptCommands::Fn>& table() {
  static std::map<std::string, ScriptCommands::Fn> t;
  return t;
}
}  // namespace

void ScriptCommands::add(const std::string& name, Fn fn) { table()[name] = std::move(fn); }

const ScriptCommands::Fn* ScriptCommands::find(const std::string& name) {
  auto it = table().find(name);
  return it == table().end() ? nullptr : &it->second;
}

}  // namespace ed
