#pragma once
// How the level solver puts in a puzzle's answer: from the answer in the puzzle's template
// values, by the taps a player would make (wheels turned to their digits, keys pressed in turn,
// lamps switched), never by setting the puzzle's state from outside. So a puzzle whose answer
// cannot be entered, or whose completion fails, shows up in the proof.
#include <string>

namespace ed {
class Node;
}

namespace ed::app {

class LiveGame;

class PuzzleAnswers {
 public:
  // NODE carries one of the puzzle components.
  static bool isPuzzle(const Node& node);
  // The solver knows how to enter that puzzle's answer.
  static bool canEnter(const Node& node);
  // Enters the answer through GAME's script lines; false with WHY when it could not.
  static bool enter(LiveGame& game, Node& puzzle, std::string& why);
};

}  // namespace ed::app
