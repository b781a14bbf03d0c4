#pragma once
// Placed on the home screen's games-list button: a tap asks for the maker's list of other games,
// which opens in the more-games panel once it has arrived.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace ed {
class Node;
}

class moreGamesButton : public ed::Component {
  ED_COMPONENT(moreGamesButton)

 public:
  static void describe(ed::ClassBuilder<moreGamesButton>& c);

  void start() override;
  void open(ed::Node* node);
};
