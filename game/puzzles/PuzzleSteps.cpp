#include "game/puzzles/PuzzleSteps.h"

#include <charconv>

int PuzzleSteps::nextRotation(int step, float jiaodu) {
  float angle = jiaodu * float(step + 1);
  if (angle <= -360.0f || angle >= 360.0f) return 0;
  return step + 1;
}

// Stops outside 0 … LEVELCOUNT − 1 (a template typo) turn round like the end stops, so a bar
// never wanders off for good; a bar with fewer than two stops stays on stop 0.
PuzzleSteps::Bar PuzzleSteps::nextBarStop(Bar bar, int levelCount) {
  if (levelCount < 2) return {0, false};
  if (!bar.up) {
    int next = bar.index + 1;
    if (next >= levelCount) return {levelCount - 2, true};
    return {next, false};
  }
  if (bar.index <= 0) return {1, false};
  return {bar.index - 1, true};
}

int PuzzleSteps::nextPicture(int picture, int maxImage) {
  return picture + 1 > maxImage ? 1 : picture + 1;
}

std::string PuzzleSteps::nextWheelDigit(std::string_view text) {
  int digit = 0;
  std::from_chars(text.data(), text.data() + text.size(), digit);
  return std::to_string(digit == 9 ? 0 : digit + 1);
}
