#pragma once
// The game's debug log writer: every message goes out after the marker line, so the game's own
// lines stand out from the engine's.
#include <string>
#include <string_view>

class LogManager {
 public:
  static inline const std::string prefix = "------QX--------\n";

  static LogManager& Instance();
  void Log(std::string_view msg);
};
