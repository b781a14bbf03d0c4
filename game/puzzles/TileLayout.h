#pragma once
// The rules of the picture-tile puzzles that need no nodes: reading an answer text, the solved
// test, and which positions of the 3 × 3 grid count as neighbours.
#include <array>
#include <string>
#include <string_view>
#include <vector>

class TileLayout {
 public:
  static constexpr int kPositions = 16;
  using Pieces = std::array<int, kPositions>;  // piece shown at position 1 … 16 (index 0 … 15)

  // "2,1" with 16 positions → 2, 1, 0, 0, …: entry k is the piece position k needs, 0 = any.
  // A part that is not a number reads as 0 (any piece), so a typo never locks a puzzle.
  static std::vector<int> parseAnswer(std::string_view ansStr, int maxBtn);
  // Every position whose answer entry is not 0 shows that piece.
  static bool matches(const Pieces& pieces, const std::vector<int>& answer);

  // Positions 1 … 9 numbered row by row. A and B in the same row are neighbours when they differ
  // by 1; in different rows when they differ by 3.
  enum class Neighbour { Yes, SameRowFar, OtherRowFar };
  static Neighbour onGrid(int a, int b);
};
