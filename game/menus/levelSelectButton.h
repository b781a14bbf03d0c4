#pragma once
// Placed on the home screen's level-select button: a tap hides the home screen's buttons and
// opens the level select over it (the level select shows them again when it closes).
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace ed {
class Node;
}

class levelSelectButton : public ed::Component {
  ED_COMPONENT(levelSelectButton)

 public:
  static inline const std::string kTemplate = "Prefabs/public/LevelPanel";

  static void describe(ed::ClassBuilder<levelSelectButton>& c);

  void start() override;
  void open(ed::Node* node);
};
