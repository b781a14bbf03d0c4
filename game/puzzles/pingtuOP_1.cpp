/*
 * Changes two steps of the base puzzle, the starting layout and the swap rule, and leaves taps,
 * drawing and checking to it.
 */
#include "game/puzzles/pingtuOP_1.h"

#include "engine/log/Log.h"

using ed::Node;

void pingtuOP_1::describe(ed::ClassBuilder<pingtuOP_1>&) {}
ED_REGISTER(pingtuOP_1, "pingtuOP");

void pingtuOP_1::startLayout() {
  pingtuOP::startLayout();
  // Position 1 starts with piece 9; positions 10 to 16 keep their own.
  const int scramble[9] = {9, 8, 5, 4, 1, 7, 6, 3, 2};
  for (int k = 0; k < 9; ++k) numb[k] = scramble[k];
}

bool pingtuOP_1::maySwap(Node* tr) {
  Node* selected = seleOBJ.get();
  int a = position(tr);
  int b = position(selected);
  TileLayout::Neighbour rule = TileLayout::onGrid(a, b);
  if (rule == TileLayout::Neighbour::Yes) return true;
  ed::Log::info((rule == TileLayout::Neighbour::SameRowFar ? "1111----" : "222----") + std::to_string(a) + "--" +
                std::to_string(b));
  // Click does nothing more after a refusal, so the selection moves here.
  showOutLin(tr);
  hideOutLine(selected);
  seleOBJ = tr;
  return false;
}
