#pragma once
// Placed on the home screen. The first time the home screen starts after the last level was
// passed, it plays the ending (the home screen steps aside for the drawn final scene and its
// conversation) and then opens the level select, where every door shows finished. It plays once:
// "endingShown" remembers it, so passing the last level again after a replay goes straight home.
// From then on the home screen's ending button (`replayButton`) plays it again on request.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ed {
class Node;
}

class gameEnding : public ed::Component {
  ED_COMPONENT(gameEnding)

 public:
  static inline const std::string kTemplate = "Prefabs/public/endingPanel";
  static inline const std::string kShownKey = "endingShown";

  static void describe(ed::ClassBuilder<gameEnding>& c);

  ed::Ref<ed::Node> replayButton;  // template: the home screen's "watch the ending again"

  // The last level has been passed and its ending not yet shown.
  static bool isDue();

  void start() override;
  void play();
  void replay(ed::Node* node);
  void finished();

 private:
  ed::Routine playNextFrame();
  void stepAside();
  void comeBack();
  // The home screen's children this hid for the ending, to show again after it.
  std::vector<ed::Ref<ed::Node>> hidden_;
  ed::Ref<ed::Node> panel_;
};
