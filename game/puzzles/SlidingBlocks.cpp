#include "game/puzzles/SlidingBlocks.h"

#include <algorithm>
#include <queue>

namespace {

// A layout's rank among all 9! orders (its Lehmer code), to mark layouts in flat tables.
int rank(const SlidingBlocks::Cells& cells) {
  int r = 0;
  for (int i = 0; i < 9; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < 9; ++j) smaller += cells[j] < cells[i];
    r = r * (9 - i) + smaller;
  }
  return r;
}

constexpr int kLayouts = 362880;

}  // namespace

SlidingBlocks::Cells SlidingBlocks::goal() { return {1, 2, 3, 4, 5, 6, 7, 8, kGap}; }

std::vector<int> SlidingBlocks::randomSort(const std::vector<int>& items, ed::Random& random) {
  std::vector<bool> drawn(items.size(), false);
  std::vector<int> sorted;
  sorted.reserve(items.size());
  while (sorted.size() < items.size()) {
    int index = random.range(0, int(items.size()));
    if (drawn[index]) continue;
    drawn[index] = true;
    sorted.push_back(items[index]);
  }
  return sorted;
}

bool SlidingBlocks::solvable(const Cells& cells) {
  int inversions = 0;
  for (int i = 0; i < 9; ++i)
    for (int j = i + 1; j < 9; ++j)
      if (cells[i] != kGap && cells[j] != kGap && cells[i] > cells[j]) ++inversions;
  return inversions % 2 == 0;
}

SlidingBlocks::Cells SlidingBlocks::shuffle(ed::Random& random) {
  std::vector<int> order = randomSort({1, 2, 3, 4, 5, 6, 7, 8, 9}, random);
  Cells cells;
  for (int i = 0; i < 9; ++i) cells[i] = order[i];
  if (!solvable(cells)) {
    int first = cells[0] == kGap ? 1 : 0;
    int second = cells[first + 1] == kGap ? first + 2 : first + 1;
    std::swap(cells[first], cells[second]);
  }
  return cells;
}

std::optional<SlidingBlocks::Cell> SlidingBlocks::find(int block) const {
  for (int i = 0; i < 9; ++i)
    if (cells_[i] == block) return Cell{i / 3, i % 3};
  return std::nullopt;
}

std::optional<SlidingBlocks::Cell> SlidingBlocks::gapBeside(Cell cell) const {
  const Cell around[] = {{cell.row, cell.column - 1}, {cell.row, cell.column + 1},
                         {cell.row - 1, cell.column}, {cell.row + 1, cell.column}};
  for (Cell c : around) {
    if (c.row < 0 || c.row > 2 || c.column < 0 || c.column > 2) continue;
    if (at(c.row, c.column) == kGap) return c;
  }
  return std::nullopt;
}

void SlidingBlocks::slide(Cell from, Cell to) {
  cells_[to.index()] = cells_[from.index()];
  cells_[from.index()] = kGap;
}

// For every layout sliding can reach, the block to tap for one slide nearer the goal: one search
// out from the goal, made on first use and kept, since a level's proof asks for the way from the
// same few layouts thousands of times. Slides undo themselves, so the block that slid into a
// layout on the way out is the one that slides back towards the goal.
const std::vector<signed char>& SlidingBlocks::towardGoal() {
  static const std::vector<signed char> table = [] {
    std::vector<signed char> next(kLayouts, 0);
    std::queue<Cells> open;
    const int goalRank = rank(goal());
    next[goalRank] = -1;
    open.push(goal());
    while (!open.empty()) {
      SlidingBlocks grid(open.front());
      open.pop();
      Cell gap = *grid.find(kGap);
      const Cell around[] = {{gap.row, gap.column - 1}, {gap.row, gap.column + 1}, {gap.row - 1, gap.column}, {gap.row + 1, gap.column}};
      for (Cell c : around) {
        if (c.row < 0 || c.row > 2 || c.column < 0 || c.column > 2) continue;
        SlidingBlocks nextGrid = grid;
        int block = nextGrid.at(c.row, c.column);
        nextGrid.slide(c, gap);
        int to = rank(nextGrid.cells());
        if (next[to] != 0) continue;
        next[to] = static_cast<signed char>(block);
        open.push(nextGrid.cells());
      }
    }
    return next;
  }();
  return table;
}

std::vector<int> SlidingBlocks::solution() const {
  if (solved() || !solvable(cells_)) return {};
  const std::vector<signed char>& next = towardGoal();
  std::vector<int> taps;
  for (SlidingBlocks grid(cells_); !grid.solved();) {
    int block = next[rank(grid.cells())];
    Cell from = *grid.find(block);
    grid.slide(from, *grid.gapBeside(from));
    taps.push_back(block);
  }
  return taps;
}
