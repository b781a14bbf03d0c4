#pragma once
// The 3 × 3 lights grid, cells 1 … 9 numbered row by row: which cells a tap switches besides the
// tapped one.
#include <vector>

class LightsGrid {
 public:
  // The orthogonal neighbours of cell K in the order they are switched: above, left, right,
  // below. Nothing for a number outside 1 … 9.
  static std::vector<int> neighbours(int k);
};
