// The sliding-block grid: gap search order, sliding, the solved test and a shuffle that sliding can
// always solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <set>
#include <vector>

#include "game/puzzles/SlidingBlocks.h"

namespace {

using Cells = SlidingBlocks::Cells;

TEST(SlidingBlocksTest, GapIsLookedForLeftRightAboveBelow) {
  SlidingBlocks grid(Cells{1, 2, 3, 4, 9, 6, 7, 8, 5});
  auto gap = grid.gapBeside(*grid.find(6));  // gap to the left of 6
  ASSERT_TRUE(gap);
  EXPECT_EQ(gap->index(), 4);
  EXPECT_FALSE(grid.gapBeside(*grid.find(1)));  // diagonal
  EXPECT_FALSE(grid.gapBeside(*grid.find(5)));  // two rows down
  EXPECT_FALSE(grid.find(10));
}

TEST(SlidingBlocksTest, SlidingTheLastBlockHomeSolves) {
  SlidingBlocks grid(Cells{1, 2, 3, 4, 5, 6, 7, 9, 8});
  EXPECT_FALSE(grid.solved());
  auto from = *grid.find(8);
  grid.slide(from, *grid.gapBeside(from));
  EXPECT_TRUE(grid.solved());
  EXPECT_EQ(grid.at(2, 1), 8);
}

TEST(SlidingBlocksTest, RandomSortKeepsEveryElementOnce) {
  ed::Random random;
  random.seed(7);
  std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8, 9};
  auto sorted = SlidingBlocks::randomSort(items, random);
  std::vector<int> back = sorted;
  std::sort(back.begin(), back.end());
  EXPECT_EQ(back, items);
}

// A layout's rank among all 9! orders (Lehmer code), to mark layouts in a flat table.
int rank(const Cells& cells) {
  int r = 0;
  for (int i = 0; i < 9; ++i) {
    int smaller = 0;
    for (int j = i + 1; j < 9; ++j) smaller += cells[j] < cells[i];
    r = r * (9 - i) + smaller;
  }
  return r;
}

// Every layout a breadth-first search reaches from the goal: the ground truth for solvable().
std::vector<bool> reachableFromGoal() {
  std::vector<bool> seen(362880, false);
  std::queue<Cells> open;
  seen[rank(SlidingBlocks::goal())] = true;
  open.push(SlidingBlocks::goal());
  while (!open.empty()) {
    SlidingBlocks grid(open.front());
    open.pop();
    for (int block = 1; block <= 8; ++block) {
      auto from = *grid.find(block);
      auto gap = grid.gapBeside(from);
      if (!gap) continue;
      SlidingBlocks next = grid;
      next.slide(from, *gap);
      if (!seen[rank(next.cells())]) {
        seen[rank(next.cells())] = true;
        open.push(next.cells());
      }
    }
  }
  return seen;
}

TEST(SlidingBlocksTest, SolvableMeansReachableByTheGridsOwnMoves) {
  const std::vector<bool> reachable = reachableFromGoal();
  EXPECT_EQ(std::count(reachable.begin(), reachable.end(), true), 181440);  // half of 9!
  Cells cells = SlidingBlocks::goal();
  std::sort(cells.begin(), cells.end());
  do {
    if (SlidingBlocks::solvable(cells) != reachable[rank(cells)]) {
      ADD_FAILURE() << "solvable() is wrong for a layout of rank " << rank(cells);
      break;
    }
  } while (std::next_permutation(cells.begin(), cells.end()));
}

TEST(SlidingBlocksTest, EveryShuffleCanBeSolvedAndSeedsRepeat) {
  ed::Random random;
  random.seed(12345);
  std::set<Cells> seen;
  for (int i = 0; i < 2000; ++i) {
    Cells cells = SlidingBlocks::shuffle(random);
    ASSERT_TRUE(SlidingBlocks::solvable(cells));
    seen.insert(cells);
  }
  EXPECT_GT(seen.size(), 1900u);  // the mend does not collapse the shuffle onto a few layouts

  ed::Random a, b;
  a.seed(99);
  b.seed(99);
  EXPECT_EQ(SlidingBlocks::shuffle(a), SlidingBlocks::shuffle(b));
}

}  // namespace
