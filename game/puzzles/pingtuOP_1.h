#pragma once
// The 3 × 3 picture-tile puzzle: as pingtuOP, but it starts from a fixed scramble and only tiles
// next to each other on the grid (positions 1 2 3 / 4 5 6 / 7 8 9) may swap. A tap on a tile that
// is not a neighbour of the selected one selects it instead.
#include "engine/core/ClassBuilder.h"
#include "game/puzzles/pingtuOP.h"

class pingtuOP_1 : public pingtuOP {
  ED_COMPONENT(pingtuOP_1)

 public:
  static void describe(ed::ClassBuilder<pingtuOP_1>& c);

 protected:
  void startLayout() override;
  bool maySwap(ed::Node* tr) override;
};
