// The node-free rules of the puzzles: answers, neighbours, step cycles, wheels, lights and tap
// sequences.
#include <gtest/gtest.h>

#include "game/puzzles/LightsGrid.h"
#include "game/puzzles/PuzzleSteps.h"
#include "game/puzzles/TapSequence.h"
#include "game/puzzles/TileLayout.h"

namespace {

// The untouched layout: index k (from 0) holds piece k + 1.
TileLayout::Pieces ownPieces() {
  TileLayout::Pieces p;
  for (int k = 0; k < TileLayout::kPositions; ++k) p[k] = k + 1;
  return p;
}

TEST(TileLayoutTest, AnswerPartsFillPositionsInOrderAndTheRestAcceptsAnyPiece) {
  EXPECT_EQ(TileLayout::parseAnswer("2,1", 4), (std::vector<int>{2, 1, 0, 0}));
  EXPECT_EQ(TileLayout::parseAnswer("", 3), (std::vector<int>{0, 0, 0}));
  // The unreadable part becomes 0, which accepts any piece, and still takes up its position, so 5
  // stays third. The 7 is beyond the count and is dropped.
  EXPECT_EQ(TileLayout::parseAnswer("3, x,5,7", 3), (std::vector<int>{3, 0, 5}));
}

TEST(TileLayoutTest, OnlyNonZeroEntriesMustMatch) {
  TileLayout::Pieces pieces = ownPieces();
  auto answer = TileLayout::parseAnswer("2,1", 16);
  EXPECT_FALSE(TileLayout::matches(pieces, answer));
  // Gives 2, 1, 3, 4 …, which is what "2,1" asks of the first two positions.
  std::swap(pieces[0], pieces[1]);
  EXPECT_TRUE(TileLayout::matches(pieces, answer));
  std::swap(pieces[5], pieces[9]);  // positions 3 … 16 do not matter
  EXPECT_TRUE(TileLayout::matches(pieces, answer));
  EXPECT_TRUE(TileLayout::matches(ownPieces(), std::vector<int>(16, 0)));
}

// Positions run 1 to 9 row by row, so consecutive numbers need not touch: 3 ends the first row and
// 4 begins the second. A diagonal pair such as 5 and 1 counts as OtherRowFar too.
TEST(TileLayoutTest, NeighboursOnTheThreeByThreeGrid) {
  struct Case {
    int a, b;
    TileLayout::Neighbour expected;
  } cases[] = {
      {2, 1, TileLayout::Neighbour::Yes},         {4, 7, TileLayout::Neighbour::Yes},
      {6, 5, TileLayout::Neighbour::Yes},         {3, 1, TileLayout::Neighbour::SameRowFar},
      {4, 3, TileLayout::Neighbour::OtherRowFar}, {7, 6, TileLayout::Neighbour::OtherRowFar},
      {9, 1, TileLayout::Neighbour::OtherRowFar}, {5, 1, TileLayout::Neighbour::OtherRowFar},
  };
  for (const Case& c : cases) EXPECT_EQ(TileLayout::onGrid(c.a, c.b), c.expected) << c.a << "--" << c.b;
}

// The list begins with the start step 0, so it is one longer than TAPS.
std::vector<int> rotations(float jiaodu, int taps) {
  std::vector<int> steps{0};
  for (int i = 0; i < taps; ++i) steps.push_back(PuzzleSteps::nextRotation(steps.back(), jiaodu));
  return steps;
}

// A turn has 360 / |jiaodu| steps: 4 for 90, 6 for 60, 8 for 45. The sign changes only the
// direction of the turn, not the step numbers.
TEST(PuzzleStepsTest, RotationWrapsAfterAFullTurnEitherWay) {
  EXPECT_EQ(rotations(90, 5), (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(rotations(-90, 5), (std::vector<int>{0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(rotations(60, 7), (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}));
  EXPECT_EQ(rotations(45, 8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
}

// The whole Bar is fed back, not just its index: on a middle stop the index alone does not tell
// which way to go. The start stop is not in the list.
std::vector<int> barStops(int levelCount, int start, int taps) {
  PuzzleSteps::Bar bar{start, false};
  std::vector<int> stops;
  for (int i = 0; i < taps; ++i) stops.push_back((bar = PuzzleSteps::nextBarStop(bar, levelCount)).index);
  return stops;
}

TEST(PuzzleStepsTest, BarsWalkBackAndForthBetweenTheirEndStops) {
  EXPECT_EQ(barStops(4, 0, 7), (std::vector<int>{1, 2, 3, 2, 1, 0, 1}));
  EXPECT_EQ(barStops(2, 0, 4), (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(barStops(3, 2, 4), (std::vector<int>{1, 0, 1, 2}));
  // A start stop past the end (a template typo) turns round instead of running away.
  EXPECT_EQ(barStops(3, 7, 3), (std::vector<int>{1, 0, 1}));
  // A single stop leaves nowhere to go, so the index must stay 0.
  EXPECT_EQ(barStops(1, 0, 2), (std::vector<int>{0, 0}));
}

// Pictures count from 1 and wrap to 1, while wheel digits wrap from "9" to "0". An empty wheel
// text counts as "0", so its next digit is "1".
TEST(PuzzleStepsTest, PicturesAndWheelsWrap) {
  EXPECT_EQ(PuzzleSteps::nextPicture(1, 3), 2);
  EXPECT_EQ(PuzzleSteps::nextPicture(3, 3), 1);
  EXPECT_EQ(PuzzleSteps::nextWheelDigit("9"), "0");
  EXPECT_EQ(PuzzleSteps::nextWheelDigit("0"), "1");
  EXPECT_EQ(PuzzleSteps::nextWheelDigit("4"), "5");
  EXPECT_EQ(PuzzleSteps::nextWheelDigit(""), "1");
}

// The order is above, left, right, below, and the vectors compare it too. Lights at a row's end do
// not reach into the next row: 3 has no neighbour 4.
TEST(LightsGridTest, NeighboursInSwitchingOrder) {
  EXPECT_EQ(LightsGrid::neighbours(1), (std::vector<int>{2, 4}));
  EXPECT_EQ(LightsGrid::neighbours(5), (std::vector<int>{2, 4, 6, 8}));
  EXPECT_EQ(LightsGrid::neighbours(3), (std::vector<int>{2, 6}));
  EXPECT_EQ(LightsGrid::neighbours(7), (std::vector<int>{4, 8}));
  EXPECT_EQ(LightsGrid::neighbours(9), (std::vector<int>{6, 8}));
  EXPECT_TRUE(LightsGrid::neighbours(0).empty());
}

TEST(TapSequenceTest, RightDigitsCompleteAtTheLastAndStayThere) {
  TapSequence seq;
  seq.setAnswer("3,1,4");
  EXPECT_EQ(seq.tap(3), TapSequence::Result::Advanced);
  EXPECT_EQ(seq.tap(1), TapSequence::Result::Advanced);
  EXPECT_EQ(seq.tap(4), TapSequence::Result::Completed);
  // The index stays on the last digit instead of moving past it, which is why another 4 completes
  // again.
  EXPECT_EQ(seq.index(), 2);
  EXPECT_EQ(seq.tap(4), TapSequence::Result::Completed);
}

TEST(TapSequenceTest, AWrongDigitStartsAgainAndMayBeTheFirstTap) {
  TapSequence seq;
  seq.setAnswer("3,1,4");
  seq.tap(3);
  EXPECT_EQ(seq.tap(7), TapSequence::Result::Wrong);
  EXPECT_EQ(seq.index(), 0);
  seq.tap(3);
  seq.tap(1);
  // After 3, 1 the answer wants 4. The 3 is wrong there but is also the first digit, so the index
  // goes to 1 rather than 0, and 1, 4 are enough to finish.
  EXPECT_EQ(seq.tap(3), TapSequence::Result::Advanced);  // a slip on the first digit counts as a start
  EXPECT_EQ(seq.index(), 1);
  EXPECT_EQ(seq.tap(1), TapSequence::Result::Advanced);
  EXPECT_EQ(seq.tap(4), TapSequence::Result::Completed);
}

TEST(TapSequenceTest, AnEmptyOrBrokenAnswerNeverCompletes) {
  TapSequence seq;
  seq.setAnswer("");
  EXPECT_TRUE(seq.empty());
  EXPECT_EQ(seq.tap(0), TapSequence::Result::Wrong);
  seq.setAnswer("x");
  // Tapping 0 checks that an unreadable answer is not taken for the digit 0.
  EXPECT_EQ(seq.tap(0), TapSequence::Result::Wrong);
}

}  // namespace
