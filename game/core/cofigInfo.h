#pragma once
// The game-info reply: {"state": 1, "comment": 1} turns on the free-coin offers.
#include <string_view>

struct cofigInfo {
  int state = 0;
  int comment = 0;

  // Members that are missing or not integers read 0; text that is not a JSON object gives the
  // default record (logged).
  static cofigInfo CreateFromJSON(std::string_view jsonString);
};
