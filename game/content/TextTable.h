#pragma once
// The shape the game-tip, other-text and hint tables share: an id, then a country key, to one
// text. A lookup that finds nothing writes the table's log line for what is missing and answers
// an empty text, which the panels show as nothing.
#include <map>
#include <string>
#include <string_view>

#include "game/content/TableMessages.h"

class TextTable {
 public:
  using CountryTexts = std::map<std::string, std::string, std::less<>>;
  using Table = std::map<std::string, CountryTexts, std::less<>>;
  using MissingId = void (*)(std::string_view id);

  // The text of ID in COUNTRY; NO_ID writes the line for an id the table lacks.
  static std::string lookup(const Table& table, const std::string& id, const std::string& country,
                            MissingId noId = TableMessages::noGameId);
};
