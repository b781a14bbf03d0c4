#pragma once
// The conversation that opens a level after the first (levels 2 to 8 each bring one), played once
// per installation when the level's first view starts. Level 1 has its own opening (talkLevel1_1)
// because an animation follows it.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class talkLevelOpening : public ed::Component {
  ED_COMPONENT(talkLevelOpening)

 public:
  static void describe(ed::ClassBuilder<talkLevelOpening>& c);
  // The saved flag that the conversation has been shown: "levelTalk" + talk id.
  static std::string shownKey(int talkID);

  int talkID = 0;  // the dialogue table's id of the conversation

  void start() override;
};
