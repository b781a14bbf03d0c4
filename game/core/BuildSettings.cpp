/*
 * Reads text settings from JSON resources, and moves server addresses to another host when the
 * run's remote-base flag names one, while store pages go out as written.
 */
#include "game/core/BuildSettings.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

std::string BuildSettings::text(std::string_view resource, std::string_view key) {
  auto doc = ed::Resources::loadTemplate(resource);
  const ed::Json* value = doc ? doc->get(key) : nullptr;
  if (!value || !value->isString()) {
    ed::Log::warning("BuildSettings: no setting \"" + std::string(key) + "\" in " + std::string(resource));
    return {};
  }
  return value->asString();
}

std::string BuildSettings::rebase(const std::string& url, const std::string& base) {
  if (base.empty()) return url;
  size_t scheme = url.find("://");
  // The search starts after "://", so the slash it finds begins the path and is not part of the
  // scheme.
  size_t path = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
  std::string trimmed = base;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  return trimmed + (path == std::string::npos ? "/" : url.substr(path));
}

std::string BuildSettings::serverAddress(std::string_view key) {
  std::string url = text(kServers, key);
  ed::World* world = ed::World::currentOrNull();
  return world ? rebase(url, world->options().flag("remote-base")) : url;
}

std::string BuildSettings::storePage(std::string_view key) { return text(kStorePages, key); }
