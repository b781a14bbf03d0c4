/*
 * Reads answer texts into one number per position and tests the shown pieces against them, with 0
 * as the wildcard in both steps. The grid test stands apart and needs only two position numbers.
 */
#include "game/puzzles/TileLayout.h"

#include <charconv>
#include <cstdlib>

namespace {

int readPart(std::string_view part) {
  while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
  while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // The whole part must be consumed, so "4x" gives 0, not 4.
  if (ec != std::errc() || end != part.data() + part.size()) return 0;
  return value;
}

bool sameRow(int a, int b) {
  // Numbers off the grid get row −1, and the check on row(a) keeps two of them from passing as one
  // row.
  auto row = [](int p) { return p >= 1 && p <= 9 ? (p - 1) / 3 : -1; };
  return row(a) >= 0 && row(a) == row(b);
}

}  // namespace

std::vector<int> TileLayout::parseAnswer(std::string_view ansStr, int maxBtn) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  // Running up to and including size() keeps a trailing empty part: "2," gives "2" and "".
  while (from <= ansStr.size() && !ansStr.empty()) {
    size_t comma = ansStr.find(',', from);
    if (comma == std::string_view::npos) comma = ansStr.size();
    parts.push_back(ansStr.substr(from, comma - from));
    from = comma + 1;
  }
  std::vector<int> answer;
  // The result has maxBtn entries: surplus parts are dropped, absent ones become 0.
  for (int k = 0; k < maxBtn; ++k) answer.push_back(k < int(parts.size()) ? readPart(parts[k]) : 0);
  return answer;
}

bool TileLayout::matches(const Pieces& pieces, const std::vector<int>& answer) {
  for (int k = 0; k < kPositions; ++k) {
    int wanted = k < int(answer.size()) ? answer[k] : 0;
    if (wanted != 0 && pieces[k] != wanted) return false;
  }
  return true;
}

TileLayout::Neighbour TileLayout::onGrid(int a, int b) {
  if (sameRow(a, b)) return std::abs(a - b) == 1 ? Neighbour::Yes : Neighbour::SameRowFar;
  // Positions 3 and 4 differ by 1 but lie in different rows, so they are OtherRowFar; 2 and 5 are
  // neighbours.
  return std::abs(a - b) == 3 ? Neighbour::Yes : Neighbour::OtherRowFar;
}
