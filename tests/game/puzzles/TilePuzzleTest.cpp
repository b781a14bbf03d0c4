// The picture-tile puzzles: selection, swapping, the solved test and its repeats, and the
// neighbour rule of the 3 × 3 variant with its log lines.
#include <gtest/gtest.h>

#include "engine/ui/Outline.h"
#include "game/puzzles/pingtuOP.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

// TILES tiles "1" … in rows of three, each with a picture per piece "1" … TILES.
std::string tilePuzzle(const std::string& type, const std::string& fields, int tiles) {
  std::string children;
  for (int t = 1; t <= tiles; ++t) {
    std::string pictures;
    for (int p = 1; p <= tiles; ++p)
      pictures += std::string(p > 1 ? "," : "") + R"({ "name": ")" + std::to_string(p) +
                  R"(", "components": [ { "type": "Image" }, { "type": "Outline", "enabled": false } ] })";
    int x = ((t - 1) % 3) * 120 - 120, y = 120 - ((t - 1) / 3) * 120;
    children += std::string(t > 1 ? "," : "") + R"({ "name": ")" + std::to_string(t) + R"(", "rect": { "pos": [)" +
                std::to_string(x) + ", " + std::to_string(y) + R"(] }, "children": [)" + pictures + "] }";
  }
  return R"({ "name": "tiles", "components": [ { "type": ")" + type + R"(")" + fields + R"( } ], "children": [)" +
         children + "] }";
}

class TilePuzzleTest : public ::testing::Test {
 protected:
  // The piece tile T shows: the number of its one active picture, 0 when none or several are.
  int shown(int t) {
    int piece = 0, active = 0;
    for (ed::Node* p : puzzle->find(std::to_string(t))->children())
      if (p->activeSelf()) piece = std::atoi(p->name().c_str()), ++active;
    return active == 1 ? piece : 0;
  }
  bool outlined(int t) {
    for (ed::Node* p : puzzle->find(std::to_string(t))->children())
      if (p->getComponent<ed::Outline>()->enabled()) return true;
    return false;
  }
  void swap(int a, int b) {
    w.tap(puzzle, std::to_string(a));
    w.tap(puzzle, std::to_string(b));
  }

  PuzzleWorld w;
  ed::Node* puzzle = nullptr;
};

TEST_F(TilePuzzleTest, SwapsPiecesAndReportsEveryTimeTheAnswerStillHolds) {
  puzzle = w.place(tilePuzzle("pingtuOP", R"(, "ansStr": "2,1")", 4));
  int* reports = w.countReports(puzzle);
  EXPECT_EQ(shown(1), 1);
  EXPECT_EQ(shown(4), 4);

  w.tap(puzzle, "1");
  EXPECT_TRUE(outlined(1));
  w.tap(puzzle, "2");
  EXPECT_EQ(shown(1), 2);
  EXPECT_EQ(shown(2), 1);
  EXPECT_FALSE(outlined(1));
  EXPECT_FALSE(outlined(2));
  w.run(0.15);
  EXPECT_EQ(*reports, 1);

  swap(3, 4);  // positions 3 and 4 may hold anything
  w.run(0.15);
  EXPECT_EQ(*reports, 2);
  swap(1, 3);
  w.run(0.15);
  EXPECT_EQ(*reports, 2);
}

TEST_F(TilePuzzleTest, TappingTheSelectedTileAgainOnlyDeselectsIt) {
  puzzle = w.place(tilePuzzle("pingtuOP", R"(, "ansStr": "0,0,0,0")", 4));
  int* reports = w.countReports(puzzle);
  swap(1, 1);
  EXPECT_FALSE(outlined(1));
  EXPECT_EQ(shown(1), 1);
  w.run(0.15);
  EXPECT_EQ(*reports, 0);  // no swap, so no test
  swap(2, 3);              // an answer of zeros accepts the first swap
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
}

TEST_F(TilePuzzleTest, NeighbourPuzzleStartsScrambledAndRefusesFarTilesWithItsLogLines) {
  puzzle = w.place(tilePuzzle("pingtuOP_1", R"(, "ansStr": "1,2,3,4,5,6,7,8,9")", 9));
  const int scramble[9] = {9, 8, 5, 4, 1, 7, 6, 3, 2};
  for (int t = 1; t <= 9; ++t) EXPECT_EQ(shown(t), scramble[t - 1]) << t;

  swap(3, 4);  // different rows, one apart
  EXPECT_TRUE(w.log.contains("222----4--3"));
  EXPECT_EQ(shown(3), 5);
  EXPECT_TRUE(outlined(4));
  EXPECT_FALSE(outlined(3));
  w.tap(puzzle, "7");  // 4 is selected now; 7 is below it
  EXPECT_EQ(shown(4), 6);
  EXPECT_EQ(shown(7), 4);

  swap(1, 3);  // same row, two apart
  EXPECT_TRUE(w.log.contains("1111----3--1"));
  EXPECT_EQ(shown(1), 9);
  EXPECT_EQ(puzzle->getComponent<pingtuOP>()->seleOBJ.get(), puzzle->find("3"));
}

}  // namespace
