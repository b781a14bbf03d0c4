#pragma once
// The home scene's plain start button: a tap starts the level last entered (`GetCurLevel`) through
// the loading scene. It also brings up the game manager, so its network check runs at home.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class startButton : public ed::Component {
  ED_COMPONENT(startButton)

 public:
  static void describe(ed::ClassBuilder<startButton>& c);
  void awake() override;
  void start() override;

  void Click(ed::Node* go);
};
