/*
 * Keeps two process-wide registries, platform factories by name and setup functions for worlds;
 * setups run in the order they were added.
 */
#include "engine/core/Platform.h"

#include <map>
#include <vector>

namespace ed {
namespace {

std::map<std::string, Platform::Factory>& factories() {
  // Built on first use, so static initialisers in other source files can register whatever order
  // they run in.
  static std::map<std::string, Platform::Factory> f;
  return f;
}

std::vector<std::function<void(World&)>>& setups() {
  static std::vector<std::function<void(World&)>> s;
  return s;
}

}  // namespace

void Platform::registerFactory(const std::string& name, Factory factory) { factories()[name] = std::move(factory); }

std::unique_ptr<Platform> Platform::create(const std::string& name) {
  auto it = factories().find(name);
  return it == factories().end() ? nullptr : it->second();
}

void WorldSetup::add(std::function<void(World&)> setup) { setups().push_back(std::move(setup)); }

void WorldSetup::runAll(World& world) {
  for (auto& s : setups()) s(world);
}

}  // namespace ed
