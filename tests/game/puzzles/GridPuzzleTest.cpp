// The grid and sequence puzzles: sliding blocks, the lights grid, the tap sequence.
#include <gtest/gtest.h>

#include <set>

#include "game/puzzles/move_fk.h"
#include "game/rooms/scenePanel_common.h"
#include "tests/game/puzzles/KeypadFixture.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

// Blocks "btnRoot/1" … "btnRoot/9" (9: the gap, no picture) with btnClick relays, and the cell
// markers "posRoot/1" … "posRoot/9" 120 apart.
std::string slidingBlocks() {
  std::string blocks, markers;
  for (int k = 1; k <= 9; ++k) {
    std::string comma = k > 1 ? "," : "";
    int x = ((k - 1) % 3) * 120 - 120, y = 120 - ((k - 1) / 3) * 120;
    std::string pos = std::to_string(x) + ", " + std::to_string(y);
    blocks += comma + R"({ "name": ")" + std::to_string(k) + R"(", "rect": { "size": [110, 110] }, "components": [)" +
              (k < 9 ? R"({ "type": "Image" }, { "type": "btnClick" })" : "") + "] }";
    markers += comma + R"({ "name": ")" + std::to_string(k) + R"(", "rect": { "pos": [)" + pos + "] } }";
  }
  return R"({ "name": "blocks", "components": [ { "type": "move_fk" } ],
      "children": [ { "name": "btnRoot", "children": [)" + blocks + R"(] }, { "name": "posRoot", "children": [)" + markers + "] } ] }";
}

class SlidingBlocksPuzzleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    puzzle = w.place(slidingBlocks());
    fk = puzzle->getComponent<move_fk>();
    reports = w.countReports(puzzle);
  }
  ed::Vec2 cell(int index) const { return {float((index % 3) * 120 - 120), float(120 - (index / 3) * 120)}; }
  // Every block, and marker "9", stands on the cell the layout gives it (the gap's own node is
  // only placed by a shuffle; marker "9" follows the gap).
  void expectLaidOut() {
    for (int i = 0; i < 9; ++i) {
      int number = fk->list.cells()[i];
      if (number != 9) {
        EXPECT_EQ(puzzle->find("btnRoot/" + std::to_string(number))->rect.position, cell(i)) << "block " << number;
      }
    }
    EXPECT_EQ(puzzle->find("posRoot/9")->rect.position, cell(fk->list.find(9)->index()));
  }
  void tapBlock(int number) { w.tap(puzzle, "btnRoot/" + std::to_string(number)); }

  PuzzleWorld w;
  ed::Node* puzzle = nullptr;
  move_fk* fk = nullptr;
  int* reports = nullptr;
};

TEST_F(SlidingBlocksPuzzleTest, ShufflesIntoASolvableLayoutAndReportsOnlyAfterTheSolvingMove) {
  EXPECT_TRUE(SlidingBlocks::solvable(fk->list.cells()));
  expectLaidOut();
  for (int n : fk->list.cells()) EXPECT_TRUE(w.log.contains(std::to_string(n)));
  std::vector<int> plan = fk->list.solution();
  for (int block : plan) {
    w.run(0.15);
    EXPECT_EQ(*reports, 0);
    tapBlock(block);
  }
  w.run(0.35);
  EXPECT_TRUE(fk->list.solved());
  EXPECT_EQ(*reports, plan.empty() ? 0 : 1);  // a shuffle that happens to be the goal is not reported
  expectLaidOut();
}

TEST_F(SlidingBlocksPuzzleTest, OnlyABlockBesideTheGapMoves) {
  SlidingBlocks::Cells before = fk->list.cells();
  auto gap = *fk->list.find(9);
  // A block diagonal to the gap, or two cells away when the gap sits in the middle column.
  for (int i = 0; i < 9; ++i) {
    int row = i / 3, col = i % 3;
    if (std::abs(row - gap.row) + std::abs(col - gap.column) < 2) continue;
    tapBlock(before[i]);
  }
  EXPECT_EQ(fk->list.cells(), before);
  fk->Click1(puzzle->find("btnRoot/9"));  // the gap itself (nothing there to tap)
  EXPECT_EQ(fk->list.cells(), before);
}

TEST_F(SlidingBlocksPuzzleTest, QuickTapsDuringASlideKeepBlocksOnTheirCells) {
  auto gap = *fk->list.find(9);
  int neighbour = fk->list.at(gap.row, gap.column == 0 ? 1 : gap.column - 1);
  tapBlock(neighbour);
  w.world.step(0.05f);  // mid-slide
  tapBlock(neighbour);  // straight back
  w.world.step(0.05f);
  tapBlock(neighbour);
  w.run(0.5);
  expectLaidOut();
}

TEST_F(SlidingBlocksPuzzleTest, EveryShowingShufflesAgain) {
  w.log.clear();
  puzzle->setActive(false);
  puzzle->setActive(true);
  EXPECT_GE(w.log.lines().size(), 9u);  // the new layout, cell by cell
  EXPECT_TRUE(SlidingBlocks::solvable(fk->list.cells()));
  expectLaidOut();
}

// Lit pictures "dianLiangRoot/1" … and dark ones "ximieRoot /1" …, the cells' buttons
// "btnRoot/1" … 120 apart; LIT names the cells lit in the template, FIELDS are more of the puzzle's.
std::string lights(const std::set<int>& lit, const std::string& fields = "") {
  std::string on, off, buttons;
  for (int k = 1; k <= 9; ++k) {
    std::string comma = k > 1 ? "," : "", name = std::to_string(k);
    bool isLit = lit.count(k) > 0;
    on += comma + R"({ "name": ")" + name + R"(", "active": )" + (isLit ? "true" : "false") + " }";
    off += comma + R"({ "name": ")" + name + R"(", "active": )" + (isLit ? "false" : "true") + " }";
    int x = ((k - 1) % 3) * 120 - 120, y = 120 - ((k - 1) / 3) * 120;
    buttons += comma + R"({ "name": ")" + name + R"(", "rect": { "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
               R"(] }, "components": [ { "type": "Image" } ] })";
  }
  return R"({ "name": "lights", "rect": { "size": [1280, 720] }, "components": [ { "type": "Image" }, { "type": "change_color_9gge")" + fields + R"( } ],
      "children": [ { "name": "dianLiangRoot", "children": [)" + on + R"(] }, { "name": "ximieRoot ", "children": [)" + off +
         R"(] }, { "name": "btnRoot", "children": [)" + buttons + "] } ] }";
}

std::set<int> litCells(ed::Node* puzzle) {
  std::set<int> cells;
  for (int k = 1; k <= 9; ++k) {
    bool on = puzzle->find("dianLiangRoot/" + std::to_string(k))->activeSelf();
    EXPECT_NE(on, puzzle->find("ximieRoot /" + std::to_string(k))->activeSelf()) << k;
    if (on) cells.insert(k);
  }
  return cells;
}

TEST(LightsPuzzleTest, ATapSwitchesTheCellAndItsNeighboursFromAllDarkOnEveryLaterShowing) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(lights({1, 9}));
  EXPECT_EQ(litCells(puzzle), (std::set<int>{1, 9}));  // the first showing keeps the template's cells
  puzzle->setActive(false);
  puzzle->setActive(true);
  w.run(0.5);
  EXPECT_TRUE(litCells(puzzle).empty());
  w.tap(puzzle, "btnRoot/1");
  EXPECT_EQ(litCells(puzzle), (std::set<int>{1, 2, 4}));
  w.tap(puzzle, "btnRoot/5");
  EXPECT_EQ(litCells(puzzle), (std::set<int>{1, 5, 6, 8}));
}

TEST(LightsPuzzleTest, AllNineLitIsNotSolvedButTheSameWithTheCentreDarkIs) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(lights({1, 2, 3, 4, 5, 6, 7, 8, 9}));
  int* reports = w.countReports(puzzle);
  w.tap(puzzle, "btnRoot/1");
  w.tap(puzzle, "btnRoot/1");  // all nine lit again
  w.run(0.15);
  EXPECT_EQ(*reports, 0);

  puzzle->setActive(false);
  puzzle->setActive(true);  // all dark
  w.run(0.5);
  for (int k : {1, 2, 3, 4, 6, 7, 8, 9}) w.tap(puzzle, "btnRoot/" + std::to_string(k));
  EXPECT_EQ(litCells(puzzle), (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9}));
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
  w.tap(puzzle, "btnRoot/1");  // solved: ignored
  EXPECT_EQ(litCells(puzzle), (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST(LightsPuzzleTest, TheRingWaitsForItsPreconditionAndStaysPlayable) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(lights({}, R"(, "isCheck": true, "checkTrans1": "scene2", "checkbool1": "isOver3")"));
  int* reports = w.countReports(puzzle);
  for (int k : {1, 2, 3, 4, 6, 7, 8, 9}) w.tap(puzzle, "btnRoot/" + std::to_string(k));
  w.run(0.15);
  EXPECT_EQ(*reports, 0);  // the ring, but scene2 has not seen its step
  w.tap(puzzle, "btnRoot/1");
  EXPECT_EQ(litCells(puzzle), (std::set<int>{3, 6, 7, 8, 9}));  // still playable

  ed::Node* scene2 = w.place(R"({ "name": "scene2", "components": [ { "type": "scenePanel_common", "Cur_scene": 2 } ] })");
  scene2->getComponent<scenePanel_common>()->isOver3 = true;
  w.tap(puzzle, "btnRoot/1");  // the ring again
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
}

TEST(TapSequencePuzzleTest, TheRightDigitsReportAfterTheLastAndAWrongDigitStartsAgain) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(keypad("click_by_one_by", R"(, "Answerstr": "3,1,4")"));
  int* reports = w.countReports(puzzle);
  w.run(0.5);
  for (const char* key : {"3", "1", "7", "1", "4"}) w.tap(puzzle, std::string("keys/") + key);
  w.run(0.15);
  EXPECT_EQ(*reports, 0);  // the 7 sent the sequence back to its start
  for (const char* key : {"3", "1", "x", "4"}) w.tap(puzzle, std::string("keys/") + key);
  w.run(0.15);
  EXPECT_EQ(*reports, 1);  // a key that is no digit changes nothing
  EXPECT_TRUE(w.log.contains("11"));
  w.tap(puzzle, "keys/4");
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
}

TEST(TapSequencePuzzleTest, TheKeypadKeepsItsPlaceInTheSequenceWhileItIsHiddenAndShownAgain) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(keypad("click_by_one_by", R"(, "Answerstr": "3,1,4")"));
  int* reports = w.countReports(puzzle);
  w.run(0.5);
  w.tap(puzzle, "keys/3");
  w.tap(puzzle, "keys/1");
  puzzle->setActive(false);
  puzzle->setActive(true);
  w.run(0.5);
  w.tap(puzzle, "keys/4");
  w.run(0.15);
  EXPECT_EQ(*reports, 1) << "3 and 1 were tapped before it was hidden";
  w.taps->tapAt({60, 60});  // the backdrop closes it
  w.run(0.5);
  EXPECT_FALSE(puzzle->activeSelf());
}

}  // namespace
