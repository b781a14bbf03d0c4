#pragma once
// The rules of the 3 × 3 lights grid, cells 1 … 9 numbered row by row: which cells a tap switches
// besides the tapped one, and when the grid is solved.
#include <array>
#include <vector>

class LightsGrid {
 public:
  // The orthogonal neighbours of cell K in the order they are switched: above, left, right,
  // below. Nothing for a number outside 1 … 9.
  static std::vector<int> neighbours(int k);
  // Every cell but the centre lit, the centre dark. LIT[k − 1] is cell k.
  static bool solved(const std::array<bool, 9>& lit);
};
