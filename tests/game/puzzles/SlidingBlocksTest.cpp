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

// Every layout a breadth-first search reaches from the goal by the grid's own moves must count as
// solvable; as they are exactly half of all 9! layouts, as many as solvable() accepts (even
// permutations), the two sets are the same.
TEST(SlidingBlocksTest, SolvableMeansReachableByTheGridsOwnMoves) {
  std::vector<bool> seen(362880, false);
  std::queue<Cells> open;
  seen[rank(SlidingBlocks::goal())] = true;
  open.push(SlidingBlocks::goal());
  int reached = 1, notSolvable = 0;
  while (!open.empty()) {
    SlidingBlocks grid(open.front());
    open.pop();
    notSolvable += !SlidingBlocks::solvable(grid.cells());
    SlidingBlocks::Cell gap = *grid.find(SlidingBlocks::kGap);
    const SlidingBlocks::Cell around[] = {{gap.row, gap.column - 1}, {gap.row, gap.column + 1},
                                          {gap.row - 1, gap.column}, {gap.row + 1, gap.column}};
    for (SlidingBlocks::Cell from : around) {
      if (from.row < 0 || from.row > 2 || from.column < 0 || from.column > 2) continue;
      SlidingBlocks next = grid;
      next.slide(from, gap);
      if (seen[rank(next.cells())]) continue;
      seen[rank(next.cells())] = true;
      ++reached;
      open.push(next.cells());
    }
  }
  EXPECT_EQ(reached, 181440);
  EXPECT_EQ(notSolvable, 0);
  EXPECT_FALSE(SlidingBlocks::solvable(Cells{2, 1, 3, 4, 5, 6, 7, 8, 9}));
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

namespace {

TEST(SlidingBlocksTest, SolutionTapsLeadToTheGoalInTheFewestSlides) {
  SlidingBlocks nearly(SlidingBlocks::Cells{1, 2, 3, 4, 5, 6, 9, 7, 8});
  EXPECT_EQ(nearly.solution(), (std::vector<int>{7, 8}));
  EXPECT_TRUE(SlidingBlocks().solution().empty());
  EXPECT_TRUE(SlidingBlocks(SlidingBlocks::Cells{2, 1, 3, 4, 5, 6, 7, 8, 9}).solution().empty());  // unreachable

  ed::Random random;
  random.seed(5);
  SlidingBlocks grid(SlidingBlocks::shuffle(random));
  for (int block : grid.solution()) {
    auto from = *grid.find(block);
    auto gap = grid.gapBeside(from);
    ASSERT_TRUE(gap) << "block " << block << " is not beside the gap";
    grid.slide(from, *gap);
  }
  EXPECT_TRUE(grid.solved());
}

}  // namespace
