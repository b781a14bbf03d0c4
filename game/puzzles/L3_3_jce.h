#pragma once
// A level-3 check board: each time it is shown, its child "N" (1 … 4) appears once precondition N
// (checkTransN / checkboolN) holds; when every child stands shown, it completes through its recipe.
#include "engine/core/ClassBuilder.h"
#include "game/rooms/baseGuizi.h"

class L3_3_jce : public baseGuizi {
  ED_COMPONENT(L3_3_jce)

 public:
  static void describe(ed::ClassBuilder<L3_3_jce>& c);
  void onEnable() override;
  void start() override;

 private:
  bool showMarks();  // every child standing shown
};
