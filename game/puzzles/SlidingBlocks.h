#pragma once
// The 3 × 3 sliding-block grid without its nodes: cells numbered row by row (index row × 3 +
// column), blocks 1 … 8 and the gap 9. Goal: 1 … 8 row by row with the gap last.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Random.h"

class SlidingBlocks {
 public:
  static constexpr int kGap = 9;
  using Cells = std::array<int, 9>;

  static Cells goal();

  // The elements of ITEMS in a random order: indices are drawn from RANDOM, ones already drawn
  // are skipped, until every index has been taken.
  static std::vector<int> randomSort(const std::vector<int>& items, ed::Random& random);
  // A layout sliding can reach from the goal: the blocks (gap left out) read row by row are an
  // even permutation. Only half of all layouts are.
  static bool solvable(const Cells& cells);
  // A uniformly random layout sliding can solve: an unreachable shuffle is mended by swapping the
  // first two blocks, which flips the permutation's parity and keeps every solvable layout
  // equally likely.
  static Cells shuffle(ed::Random& random);

  explicit SlidingBlocks(Cells cells = goal()) : cells_(cells) {}
  const Cells& cells() const { return cells_; }
  int at(int row, int column) const { return cells_[row * 3 + column]; }

  struct Cell {
    int row, column;
    int index() const { return row * 3 + column; }
  };
  std::optional<Cell> find(int block) const;
  // The gap beside CELL, looked for left, right, above, below; none when it is not beside it.
  std::optional<Cell> gapBeside(Cell cell) const;
  // Block at FROM slides into the gap at TO.
  void slide(Cell from, Cell to);
  bool solved() const { return cells_ == goal(); }
  // The blocks to tap, in order, for the fewest slides from here to the goal; empty when the
  // grid is solved already or cannot be solved. For walkthrough scripts and tests.
  std::vector<int> solution() const;

 private:
  static const std::vector<signed char>& towardGoal();

  Cells cells_;
};
