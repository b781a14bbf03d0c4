#pragma once
// Level 1 is played in three stages, and the game scene always opens the level's "scene1". This
// sits on that first view and, once the saved stage ("Level1Step") is past the first, moves on
// to the room where that stage begins. Scene 1 is still built first, so the bar is filled from
// the saved inventory whichever stage is played.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class level1StageRoom : public ed::Component {
  ED_COMPONENT(level1StageRoom)

 public:
  static void describe(ed::ClassBuilder<level1StageRoom>& c);

  // template: the first room of each stage in order, a comma list ("scene1,scene2,scene3")
  std::string stagePanels;

  // The room where STEP begins: its name in the list, or "" when the list has none for it.
  std::string roomOfStage(int step) const;

  void start() override;
};
