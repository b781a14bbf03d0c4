/*
 * Joins the marker and the message into one string, logged at info level.
 */
#include "game/core/LogManager.h"

#include <string>

#include "engine/log/Log.h"

LogManager& LogManager::Instance() {
  static LogManager instance;
  return instance;
}

void LogManager::Log(std::string_view msg) { ed::Log::info(prefix + std::string(msg)); }
