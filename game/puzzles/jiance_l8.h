#pragma once
// The level-8 check: completes through its recipe when its target panel has both completion flags
// 15 and 16, looked at whenever either of them changes.
#include "engine/core/ClassBuilder.h"
#include "game/rooms/baseGuizi.h"

class jiance_l8 : public baseGuizi {
  ED_COMPONENT(jiance_l8)

 public:
  static void describe(ed::ClassBuilder<jiance_l8>& c);

  void start() override;
  void update() override;

 private:
  void subscribe();
  void flagChanged();
  bool subscribed_ = false;
};
