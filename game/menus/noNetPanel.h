#pragma once
// Shown by the game manager's network check while the device has no network: it explains and
// offers only to leave the game. The check closes it once the network answers again (and opens it
// again a second later if it is lost again).
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
}

class noNetPanel : public ed::Component {
  ED_COMPONENT(noNetPanel)

 public:
  ed::Ref<ed::Node> root, closeGame_btn;

  static void describe(ed::ClassBuilder<noNetPanel>& c);

  void start() override;
  void leaveGame(ed::Node* node);
};
