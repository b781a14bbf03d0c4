#pragma once
// One move of a player as the level solver makes it: a tap on a node that the event system
// would deliver a tap to, selecting an inventory item, entering a puzzle's answer, going home
// and back into the level, or closing the game and starting it again.
#include <string>

namespace ed::app {

struct GameAction {
  enum class Kind { Tap, Select, Solve, Leave, Restart };
  Kind kind = Kind::Tap;
  std::string target;  // node path (Tap, Solve) or item name (Select)

  // "tap Canvas_scene/PanelRoot/scene1/btn_2", "select L1_key", "solve …", "leave", "restart".
  std::string label() const {
    switch (kind) {
      case Kind::Tap: return "tap " + target;
      case Kind::Select: return "select " + target;
      case Kind::Solve: return "solve " + target;
      case Kind::Leave: return "leave";
      case Kind::Restart: return "restart";
    }
    return "";
  }
  bool operator==(const GameAction&) const = default;
};

}  // namespace ed::app
