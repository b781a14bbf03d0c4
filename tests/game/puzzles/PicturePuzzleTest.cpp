// The picture puzzles: rotating pieces, sliding bars both ways, picture slots.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "game/puzzles/pic_ro.h"
#include "game/rooms/scenePanel_common.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

// Angles compared the way they look: modulo a full turn.
bool sameAngle(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)) < 0.01f; }

// Gives the children as a comma-joined fragment without brackets, so a caller can append more
// siblings before closing the array. With the default spacing, pieces "1", "2", "3" stand at x =
// -300, -150, 0.
std::string pieces(int count, int spacing = 150) {
  std::string children;
  for (int k = 1; k <= count; ++k)
    children += std::string(k > 1 ? "," : "") + R"({ "name": ")" + std::to_string(k) + R"(", "rect": { "pos": [)" +
                std::to_string((k - 1) * spacing - 300) + R"(, 0] }, "components": [ { "type": "Image" } ] })";
  return children;
}

// Piece 1 starts on its answer (0) and piece 2 does not (3, answer 1), so taking piece 1 round a
// full turn must not report. Only the two taps on piece 2 finish the puzzle.
TEST(PicturePuzzleTest, RotatingPieceCyclesWithANegativeStepAndReportsWhenAllMatch) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(R"({ "name": "ro", "components": [ { "type": "pic_ro", "btnCount": 2, "jiaodu": -90,
      "star1": 0, "a1": 0, "star2": 3, "a2": 1 } ], "children": [)" + pieces(2) + "] }");
  int* reports = w.countReports(puzzle);
  ed::Node* first = puzzle->find("1");
  // Step 3 times -90 degrees is -270.
  EXPECT_TRUE(sameAngle(puzzle->find("2")->rect.rotation, -270));  // the start step, at once
  // The step counts up while the angle goes down: step 2 is 2 × -90 = -180. The fourth tap wraps
  // the step to 0, where sameAngle() accepts -360 as well as 0.
  const float angles[] = {-90, -180, -270, 0};
  const int steps[] = {1, 2, 3, 0};
  for (int i = 0; i < 4; ++i) {
    w.tap(first);
    w.run(0.25);
    EXPECT_EQ(puzzle->getComponent<pic_ro>()->star1, steps[i]);
    EXPECT_TRUE(sameAngle(first->rect.rotation, angles[i])) << first->rect.rotation;
  }
  EXPECT_EQ(*reports, 0);
  // No time runs between the two taps, so the second has to count on from the step the first one
  // set, not from a finished turn.
  w.tap(puzzle, "2");  // 3 → 0
  w.tap(puzzle, "2");  // 0 → 1: both match
  // Completion follows the solving tap with a delay of about 0.1 s, so the count is read only
  // after 0.15 s.
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
  w.tap(puzzle, "2");  // solved: ignored
  EXPECT_EQ(puzzle->getComponent<pic_ro>()->star2, 1);
}

// A right answer with an unmet precondition must neither complete the puzzle nor lock it: the same
// piece has to go round once more and complete when the condition holds.
TEST(PicturePuzzleTest, RotatingPieceWaitsForItsPreconditionAndStaysPlayable) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(R"({ "name": "ro", "components": [ { "type": "pic_ro", "btnCount": 1, "jiaodu": 90,
      "star1": 3, "a1": 0, "isCheck": true, "checkTrans1": "scene2", "checkbool1": "isOver3" } ],
      "children": [)" + pieces(1) + "] }");
  int* reports = w.countReports(puzzle);
  w.tap(puzzle, "1");  // matches, but scene2 is not open
  w.run(0.15);
  EXPECT_EQ(*reports, 0);
  // The logged message shows that the match was noticed and the precondition looked up, so the
  // missing report is not just a missed tap.
  EXPECT_TRUE(w.log.contains("未赋值！或还没有打开相应scene"));

  // The name has to equal checkTrans1, and the flag set below is the one checkbool1 names.
  ed::Node* scene2 = w.place(R"({ "name": "scene2", "components": [ { "type": "scenePanel_common", "Cur_scene": 2 } ] })");
  scene2->getComponent<scenePanel_common>()->isOver3 = true;
  // The piece stands on 0 after the first tap, so these three lead to 1, 2 and 3. Now the
  // condition holds but the answer does not; the fourth tap wraps back to 0 and meets both.
  for (int i = 0; i < 3; ++i) w.tap(puzzle, "1");
  w.run(0.15);
  EXPECT_EQ(*reports, 0);  // steps 1, 2, 3 do not match
  w.tap(puzzle, "1");
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
}

TEST(PicturePuzzleTest, FinishedPictureStaysWholeUnderItsFlashBeforeCompleting) {
  PuzzleWorld w;
  // The flash starts fully transparent, so any alpha seen later comes from the puzzle.
  ed::Node* puzzle = w.place(R"({ "name": "ro", "components": [ { "type": "pic_ro", "btnCount": 1, "jiaodu": 90,
      "star1": 3, "a1": 0, "showWholeSeconds": 1 } ], "children": [)" + pieces(1) +
      R"(, { "name": "flash", "components": [ { "type": "Image", "color": [1, 1, 1, 0], "raycastTarget": false } ] } ] })");
  int* reports = w.countReports(puzzle);
  auto* flash = puzzle->find("flash")->getComponent<ed::Image>();
  w.tap(puzzle, "1");  // 3 → 0: solved
  w.run(0.7);          // the turn done and half the hold: the flash at its height
  EXPECT_EQ(*reports, 0);
  EXPECT_GT(flash->color.a, 0.4f);
  w.tap(puzzle, "1");  // solved already: the picture stays as it is
  EXPECT_EQ(puzzle->getComponent<pic_ro>()->star1, 0);
  // Now 1.4 s have passed since the solving tap, more than the 1 s hold and the turn, so the
  // report is in and the flash has faded again.
  w.run(0.7);
  EXPECT_EQ(*reports, 1);
  EXPECT_LT(flash->color.a, 0.05f);
}

// Three lives of one template: solved but destroyed during the hold, started again as finished,
// then started once more from its start step. The solved state therefore has to outlive the node
// and be used up by the completion.
TEST(PicturePuzzleTest, PictureFinishedJustBeforeAQuitCompletesWhenItStartsAgain) {
  PuzzleWorld w;
  const std::string text = R"({ "name": "ro", "components": [ { "type": "pic_ro", "btnCount": 1, "jiaodu": 90,
      "star1": 3, "a1": 0, "showWholeSeconds": 1 } ], "children": [)" + pieces(1) + "] }";
  ed::Node* puzzle = w.place(text);
  w.tap(puzzle, "1");  // solved: the hold begins
  w.run(0.5);
  w.world.destroyImmediate(puzzle);  // the game stops in the middle of the hold
  w.run(2);

  puzzle = w.place(text);  // and starts again, its template's start step and all
  // place() has already stepped the world by 0.02 s, so the completion must come after that first
  // step for this counter to see it.
  int* reports = w.countReports(puzzle);
  EXPECT_TRUE(sameAngle(puzzle->find("1")->rect.rotation, 0));  // it stands finished
  w.tap(puzzle, "1");  // and stays so
  // Far shorter than the 1 s of showWholeSeconds, so a repeated hold would leave the count at 0.
  w.run(0.2);
  EXPECT_EQ(*reports, 1);  // completed at once, without the hold

  w.world.destroyImmediate(puzzle);
  puzzle = w.place(text);  // completed once: a later start is a fresh puzzle again
  reports = w.countReports(puzzle);
  w.run(2);
  EXPECT_EQ(*reports, 0);
  // The template's start step again: 3 × 90 = 270.
  EXPECT_TRUE(sameAngle(puzzle->find("1")->rect.rotation, 270));
}

// Bars "op/1" … along the axis of TYPE, stops at -150, -50, 50, 150.
std::string bars(const std::string& type, const std::string& fields, int count) {
  std::string children;
  for (int k = 1; k <= count; ++k) {
    // Bar 1 sits at 100 and bar 2 at 0 across the moving direction, so bars on the same stop do
    // not overlap.
    std::string across = std::to_string(200 - k * 100);
    // Along the moving axis each bar starts at 7, which is none of the stops; a bar still at 7 has
    // not been placed by the puzzle.
    std::string pos = type == "pic_R_L_move" ? "[7, " + across + "]" : "[" + across + ", 7]";
    children += std::string(k > 1 ? "," : "") + R"({ "name": ")" + std::to_string(k) + R"(", "rect": { "pos": )" + pos +
                R"(, "size": [60, 60] }, "components": [ { "type": "Image" } ] })";
  }
  // FIELDS comes after the defaults, so a test can give a key such as levelCount a second time to
  // replace the default. The transparent full-size Image is the backdrop, and the child "Image" is
  // the picture on it.
  return R"({ "name": "bars", "rect": { "size": [1280, 720] }, "components": [ { "type": "Image", "color": [0, 0, 0, 0] },
      { "type": ")" + type + R"(", "levelCount": 4, "targetPos1": -150, "targetPos2": -50, "targetPos3": 50,
        "targetPos4": 150)" + fields + R"( } ],
      "children": [ { "name": "Image", "rect": { "pos": [500, 300], "size": [100, 100] }, "components": [ { "type": "Image" } ] },
                    { "name": "op", "children": [)" + children + "] } ] }";
}

// The coordinate that changes when a bar of TYPE slides.
float along(const std::string& type, ed::Node* bar) { return type == "pic_R_L_move" ? bar->rect.position.x : bar->rect.position.y; }

TEST(PicturePuzzleTest, BarsWalkTheirStopsBackAndForthAndStopMovingOnceSolved) {
  for (std::string type : {"pic_R_L_move", "pic_UP_Down_move"}) {
    SCOPED_TRACE(type);
    PuzzleWorld w;
    // Stops are counted from 0: lock2 1 is -50 and ans2 3 is 150.
    ed::Node* puzzle = w.place(bars(type, R"(, "btnCount": 2, "lock1": 0, "ans1": 1, "lock2": 1, "ans2": 3)", 2));
    int* reports = w.countReports(puzzle);
    w.run(0.35);
    ed::Node* first = puzzle->find("op/1");
    ed::Node* second = puzzle->find("op/2");
    EXPECT_FLOAT_EQ(along(type, first), -150);  // set up at the start stops
    EXPECT_FLOAT_EQ(along(type, second), -50);
    // Stops 1, 2, 3, 2, 1, 0, 1. The first bar passes its answer (1) without solving, as the
    // second is not on 3 yet, and the walk must end on 1 for the next part to solve.
    const float stops[] = {-50, 50, 150, 50, -50, -150, -50};
    for (float stop : stops) {
      w.tap(first);
      w.run(0.35);
      EXPECT_FLOAT_EQ(along(type, first), stop);
    }
    w.tap(second);
    w.tap(second);  // 1 → 2 → 3, with the first bar on 1: solved
    w.run(0.35);
    EXPECT_EQ(*reports, 1);
    EXPECT_FLOAT_EQ(along(type, second), 150);
    w.tap(second);
    w.run(0.35);
    EXPECT_FLOAT_EQ(along(type, second), 150);  // stays put
    EXPECT_EQ(*reports, 1);
  }
}

TEST(PicturePuzzleTest, BarsAlreadyAtTheAnswerReportWhileSettingUpAndLeaveTheLaterBars) {
  PuzzleWorld w;
  // Bar 1 starts on its answer, stop 2 (50). Bar 2 asks for stop 3, so it would stand at 150 if it
  // were set up.
  ed::Node* puzzle = w.place(bars("pic_UP_Down_move", R"(, "btnCount": 1, "lock1": 2, "ans1": 2, "lock2": 3)", 2));
  int* reports = w.countReports(puzzle);  // the recipe is still 0.1 s away
  w.run(0.35);
  EXPECT_EQ(*reports, 1);
  EXPECT_FLOAT_EQ(puzzle->find("op/1")->rect.position.y, 50);
  EXPECT_FLOAT_EQ(puzzle->find("op/2")->rect.position.y, 7);  // where the template put it
}

TEST(PicturePuzzleTest, TwoStopBarAlternates) {
  PuzzleWorld w;
  // The second levelCount overrides the 4 from bars(). With stops 0 and 1 only, the answer 3 is
  // out of reach, so the bar never locks.
  ed::Node* puzzle = w.place(bars("pic_UP_Down_move", R"(, "btnCount": 1, "ans1": 3, "levelCount": 2)", 1));
  ed::Node* bar = puzzle->find("op/1");
  for (float stop : {-50.0f, -150.0f, -50.0f}) {
    w.tap(bar);
    w.run(0.35);
    EXPECT_FLOAT_EQ(bar->rect.position.y, stop);
  }
}

TEST(PicturePuzzleTest, SlidingBarOverlayClosesOnItsBackdropOnly) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(bars("pic_R_L_move", R"(, "btnCount": 1, "ans1": 3)", 1));
  w.run(0.5);
  EXPECT_FLOAT_EQ(puzzle->rect.scale.x, 1);
  // A tap on the picture must not fall through to the backdrop and close the overlay.
  w.tap(puzzle, "Image");
  w.run(0.5);
  EXPECT_TRUE(puzzle->activeSelf());
  w.taps->tapAt({100, 650});  // the backdrop, away from the bars and the picture
  w.run(0.5);
  EXPECT_FALSE(puzzle->activeSelf());
}

// All three pictures of a slot are active in the template, so the puzzle itself has to hide all
// but the start one.
std::string slots(const std::string& fields) {
  std::string children;
  for (int k = 1; k <= 2; ++k)
    children += std::string(k > 1 ? "," : "") + R"({ "name": ")" + std::to_string(k) + R"(", "rect": { "pos": [)" +
                std::to_string(k * 150 - 225) + R"(, 0] }, "children": [ { "name": "1", "components": [ { "type": "Image" } ] },
        { "name": "2", "components": [ { "type": "Image" } ] }, { "name": "3", "components": [ { "type": "Image" } ] } ] })";
  return R"({ "name": "slots", "components": [ { "type": "Change_picture_op", "btnCount": 2, "MAXImage": 3)" + fields +
         R"( } ], "children": [)" + children + "] }";
}

// The number of the first active picture, 0 when none is.
int picture(ed::Node* slot) {
  for (ed::Node* p : slot->children())
    if (p->activeSelf()) return std::atoi(p->name().c_str());
  return 0;
}

TEST(PicturePuzzleTest, PictureSlotsCycleAndStartOverWhenShownAgainUnsolved) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(slots(R"(, "start1": 1, "start2": 3, "a1": 3, "a2": 1)"));
  int* reports = w.countReports(puzzle);
  ed::Node* first = puzzle->find("1");
  EXPECT_EQ(picture(first), 1);
  EXPECT_EQ(picture(puzzle->find("2")), 3);
  // Slot 1 passes its answer 3 on the second tap, but slot 2 still shows 3 instead of 1, so
  // nothing locks.
  for (int expected : {2, 3, 1, 2}) {
    w.tap(first);
    EXPECT_EQ(picture(first), expected);
  }
  // Slot 1 was left on 2, so seeing 1 afterwards proves a return to start1 and not a kept picture.
  puzzle->setActive(false);
  puzzle->setActive(true);
  EXPECT_EQ(picture(first), 1);

  w.tap(first);
  w.tap(first);          // slot 1 shows 3
  w.tap(puzzle, "2");    // slot 2: 3 → 1, solved
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
  w.tap(first);
  EXPECT_EQ(picture(first), 3);  // no longer changes
  puzzle->setActive(false);
  puzzle->setActive(true);
  EXPECT_EQ(picture(first), 3);  // a solved puzzle keeps its pictures
}

}  // namespace
