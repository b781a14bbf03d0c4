#pragma once
// A timed step: completes through its recipe `time` seconds after it starts, optionally with a
// sound played at once.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "game/rooms/baseGuizi.h"

class playani : public baseGuizi {
  ED_COMPONENT(playani)

 public:
  static void describe(ed::ClassBuilder<playani>& c);

  float time = 0;         // seconds until completion
  bool hasVoide = false;  // play voideName at the start
  std::string voideName;  // a sound under "music/"

  void start() override;
};
