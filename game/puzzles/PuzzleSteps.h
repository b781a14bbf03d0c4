#pragma once
// How one tap steps a part of a picture or code puzzle: a rotating piece, a sliding bar, a picture
// slot, a digit wheel. Pure rules, shared by the components and their tests.
#include <string>
#include <string_view>

class PuzzleSteps {
 public:
  // A rotating piece at STEP turns one step of JIAODU degrees; a full turn either way wraps to 0.
  static int nextRotation(int step, float jiaodu);

  // A bar walks its stops back and forth between 0 and LEVELCOUNT − 1 (UP: on the way back).
  struct Bar {
    int index;
    bool up;
  };
  static Bar nextBarStop(Bar bar, int levelCount);

  // A picture slot shows 1 … MAXIMAGE in turn.
  static int nextPicture(int picture, int maxImage);

  // A wheel's digit text one tap further: 9 → 0, d → d + 1. A text that is not a number reads as
  // 0, as a blank wheel would.
  static std::string nextWheelDigit(std::string_view text);
};
