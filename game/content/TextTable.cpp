/*
 * Finds a text in two steps, id and then country, and stops at the first that fails, so a missing
 * id is not also reported as a missing country.
 */
#include "game/content/TextTable.h"

std::string TextTable::lookup(const Table& table, const std::string& id, const std::string& country,
                              MissingId noId) {
  auto texts = table.find(id);
  if (texts == table.end()) {
    noId(id);
    return {};
  }
  auto text = texts->second.find(country);
  if (text == texts->second.end()) {
    TableMessages::noCountry(country);
    return {};
  }
  return text->second;
}
