#pragma once
// The marks on the level-select doors: a brass seal ("done") on every door whose level is
// finished, and a warm frame ("current") round the door of the level the start button plays.
// A finished level replayed after its data was cleared shows both. A component of its own
// beside `LevelPanel`, so the doors' rules and their marks stay apart.
// Each door "root/1" … "root/7" carries the two marks as hidden children.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class LevelDoorMarks : public ed::Component {
  ED_COMPONENT(LevelDoorMarks)

 public:
  static void describe(ed::ClassBuilder<LevelDoorMarks>&) {}

  void start() override;
  // Shows each door's marks from the saved progress.
  void refresh();
};
