// The code entry puzzles: digit wheels, typed codes, the calculator keypad.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/rooms/scenePanel_common.h"
#include "tests/game/puzzles/KeypadFixture.h"
#include "tests/game/puzzles/PuzzleWorld.h"

namespace {

// FIELDS lands straight after the type's closing quote, so it must be empty or begin with a comma.
// DIGITS needs six characters, one for each wheel's start. The wheels stand 110 apart around the
// middle: wheel 1 at 1 * 110 - 385 = -275, wheel 6 at 275. Their texts are no raycast targets, so
// a tap lands on the wheel's own Image.
std::string wheels(const std::string& fields, const std::string& digits = "000000") {
  std::string children;
  for (int k = 1; k <= 6; ++k)
    children += std::string(k > 1 ? "," : "") + R"({ "name": ")" + std::to_string(k) + R"(", "rect": { "pos": [)" +
                std::to_string(k * 110 - 385) + R"(, 0] }, "components": [ { "type": "Image" } ],
        "children": [ { "name": "Text", "components": [ { "type": "Text", "raycastTarget": false, "text": ")" +
                digits.substr(k - 1, 1) + R"(" } ] } ] })";
  return R"({ "name": "wheels", "rect": { "size": [1280, 720] }, "components": [ { "type": "Image" },
      { "type": "inputNumbPassWord")" + fields + R"( } ], "children": [)" + children + "] }";
}

// The lookup is not checked for null, so WHEEL has to be 1 to 6.
std::string digitOf(ed::Node* puzzle, int wheel) {
  return puzzle->find(std::to_string(wheel) + "/Text")->getComponent<ed::Text>()->text;
}

// Condition: "scene2"'s flag 3, a panel that the test opens when it wants the condition to hold.
const char* kNeedsScene2 = R"(, "isCheck": true, "checkTrans1": "scene2", "checkbool1": "isOver3")";

// The panel goes 2000 units off the middle, so it does not lie over the puzzle that the test goes
// on tapping. The flag is set straight on the component, with no play in scene 2.
void openScene2(PuzzleWorld& w) {
  ed::Node* panel = w.place(R"({ "name": "scene2", "rect": { "pos": [0, 2000] }, "components": [ { "type": "scenePanel_common", "Cur_scene": 2 } ] })");
  panel->getComponent<scenePanel_common>()->isOver3 = true;
}

TEST(DigitWheelTest, WheelsTurnNineToZeroAndOnlyTheCountedOnesMatter) {
  PuzzleWorld w;
  // The wheels start at 9, 7 and 0 and the code is 0 1 2, so they need one, four and two taps.
  // With btnCount 3 the three fives behind them must not count.
  ed::Node* puzzle = w.place(wheels(R"(, "btnCount": 3, "a1": "0", "a2": "1", "a3": "2")", "970555"));
  int* reports = w.countReports(puzzle);
  w.run(0.5);
  w.tap(puzzle, "1");
  EXPECT_EQ(digitOf(puzzle, 1), "0");  // 9 turns to 0
  for (const char* expected : {"8", "9", "0", "1"}) {
    w.tap(puzzle, "2");
    EXPECT_EQ(digitOf(puzzle, 2), expected);
  }
  // This makes 0 1 1, still wrong. The short run gives a report time to arrive before the count is
  // read.
  w.tap(puzzle, "3");
  w.run(0.15);
  EXPECT_EQ(*reports, 0);
  w.tap(puzzle, "3");  // 0 1 2; wheels 4 … 6 show anything
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
  w.tap(puzzle, "1");
  EXPECT_EQ(digitOf(puzzle, 1), "0");  // solved: wheels stay
}

// The wheel starts at 0, so the first tap already gives the right code while no scene2 exists.
TEST(DigitWheelTest, ARightCodeWithUnmetConditionLogsAndStaysPlayable) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(wheels(std::string(R"(, "btnCount": 1, "a1": "1")") + kNeedsScene2));
  int* reports = w.countReports(puzzle);
  w.run(0.5);
  w.tap(puzzle, "1");
  w.run(0.15);
  EXPECT_EQ(*reports, 0);
  EXPECT_TRUE(w.log.contains("1212"));
  openScene2(w);
  // Ten taps lead from 1 through 9 and 0 back to 1. Had the wheel locked on the first right code,
  // they would change nothing and no report would come.
  for (int i = 0; i < 10; ++i) w.tap(puzzle, "1");  // round once more to 1
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
}

TEST(DigitWheelTest, TheBackdropClosesTheOverlay) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(wheels(R"(, "btnCount": 1, "a1": "5")"));
  w.run(0.5);
  // The point lies far from the wheels, which reach about 275 to either side of the middle. All
  // wheels still show 0 and the code is 5, so the closing cannot come from a solved puzzle.
  w.taps->tapAt({60, 60});
  w.run(0.5);
  EXPECT_FALSE(puzzle->activeSelf());
}

// SETTINGS must begin with a comma, like the wheels' fields. The inputs stand at x -100 and 100
// and are 150 wide, so they do not overlap and a tap on one cannot reach the other.
std::string fields(const std::string& settings) {
  std::string children;
  for (int k = 1; k <= 2; ++k)
    children += std::string(k > 1 ? "," : "") + R"({ "name": ")" + std::to_string(k) + R"(", "rect": { "pos": [)" +
                std::to_string(k * 200 - 300) + R"(, 0], "size": [150, 80] }, "components": [ { "type": "Image" },
        { "type": "InputField", "textComponent": "Text" } ], "children": [ { "name": "Text", "components": [ { "type": "Text", "raycastTarget": false } ] } ] })";
  return R"({ "name": "typed", "components": [ { "type": "inputPasword")" + settings + R"( } ], "children": [)" + children + "] }";
}

// The tap gives the field the focus, the text goes to the focused field, and Return ends the
// editing, which is when the puzzle checks. An empty TEXT leaves the field as it is but still ends
// an edit.
void type(PuzzleWorld& w, ed::Node* puzzle, int field, const std::string& text) {
  w.tap(puzzle, std::to_string(field));
  w.events->textInput(text);
  w.events->editKey(ed::EditKey::Return);
}

TEST(TypedCodeTest, ChecksWhenEditingEndsAndLocksTheFieldsOnceRight) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(fields(std::string(R"(, "btnCount": 2, "a1": "AB", "a2": "7")") + kNeedsScene2));
  int* reports = w.countReports(puzzle);
  type(w, puzzle, 1, "AB");
  type(w, puzzle, 2, "7");
  w.run(0.15);
  EXPECT_EQ(*reports, 0);  // right, but scene2 is not open: nothing happens
  openScene2(w);
  // Setting the flag is followed by a new edit because the check runs when editing ends.
  type(w, puzzle, 2, "");  // editing ends again with the same text
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
  auto* first = puzzle->find("1")->getComponent<ed::InputField>();
  EXPECT_FALSE(first->interactable());
  // A locked field must not take the focus, so the Z has nowhere to go and the text stays AB.
  w.tap(puzzle, "1");
  w.events->textInput("Z");
  EXPECT_EQ(first->text(), "AB");
}

// Adds a clear key and a display to the shared keypad. Both lie outside the block of keys, which
// spans 165 to either side and 110 up and down.
std::string calculator(const std::string& answer) {
  return keypad("jisuanqiPassWord", R"(, "Answerstr": ")" + answer + R"(")",
                R"(, { "name": "ReSetBtn", "rect": { "pos": [400, -250] }, "components": [ { "type": "Image" } ] },
                    { "name": "InputText", "rect": { "pos": [0, 300] }, "components": [ { "type": "Text", "raycastTarget": false } ] })");
}

std::string display(ed::Node* puzzle) { return puzzle->find("InputText")->getComponent<ed::Text>()->text; }

TEST(CalculatorTest, TestsOnlyAtTheCodesLengthAndClearsAWrongTry) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(calculator("2468"));
  int* reports = w.countReports(puzzle);
  for (const char* key : {"2", "4", "6"}) w.tap(puzzle, std::string("keys/") + key);
  EXPECT_EQ(display(puzzle), "246");
  // The fourth key makes 2469, which has the code's length and is wrong, so the display is emptied
  // at once, with no frame in between.
  w.tap(puzzle, "keys/9");
  EXPECT_EQ(display(puzzle), "");
  for (const char* key : {"2", "4"}) w.tap(puzzle, std::string("keys/") + key);
  w.tap(puzzle, "ReSetBtn");
  EXPECT_EQ(display(puzzle), "");
  // Starts from an empty display after the clear key. The right code stays visible, unlike the
  // wrong one above.
  for (const char* key : {"2", "4", "6", "8"}) w.tap(puzzle, std::string("keys/") + key);
  w.run(0.15);
  EXPECT_EQ(*reports, 1);
  EXPECT_EQ(display(puzzle), "2468");
  w.tap(puzzle, "ReSetBtn");
  w.tap(puzzle, "keys/1");
  EXPECT_EQ(display(puzzle), "2468");  // after success the keys and the clear key do nothing
}

TEST(CalculatorTest, ShowingItAgainClearsTheDisplayAndARightCodeWithUnmetConditionClearsToo) {
  PuzzleWorld w;
  ed::Node* puzzle = w.place(keypad("jisuanqiPassWord", std::string(R"(, "Answerstr": "12")") + kNeedsScene2,
                                    R"(, { "name": "InputText", "rect": { "pos": [0, 300] }, "components": [ { "type": "Text", "raycastTarget": false } ] })"));
  int* reports = w.countReports(puzzle);
  w.tap(puzzle, "keys/1");
  // The 1 typed before hiding must be gone; otherwise the next two keys would not spell 12.
  puzzle->setActive(false);
  puzzle->setActive(true);
  EXPECT_EQ(display(puzzle), "");
  // No scene2 is ever placed here, so the condition fails and the right code is cleared like a
  // wrong one.
  w.tap(puzzle, "keys/1");
  w.tap(puzzle, "keys/2");
  w.run(0.15);
  EXPECT_EQ(*reports, 0);
  EXPECT_EQ(display(puzzle), "");
}

}  // namespace
