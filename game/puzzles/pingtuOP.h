#pragma once
// The picture-tile puzzle: tiles "1" … "16" (every child of the puzzle node is a tile), each
// holding one picture per piece named by the piece's number. Tap a tile to select it, tap another
// to swap their pieces; when every position shows the piece ansStr asks for (0: any), the puzzle
// completes through the base's recipe, again after every further swap that keeps it solved.
// Every position starts with its own piece.
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "game/puzzles/TileLayout.h"
#include "game/rooms/baseGuizi.h"

class pingtuOP : public baseGuizi {
  ED_COMPONENT(pingtuOP)

 public:
  static void describe(ed::ClassBuilder<pingtuOP>& c);

  ed::Ref<ed::Node> btn1, btn2, btn3, btn4, btn5, btn6, btn7, btn8, btn9, btn10, btn11, btn12,
      btn13, btn14, btn15, btn16;  // the tiles "1" … "16"; absent ones stay empty
  ed::Ref<ed::Node> seleOBJ;       // the selected tile
  TileLayout::Pieces numb{};       // the piece shown at position 1 … 16
  std::string ansStr;              // template: piece numbers for positions 1, 2, … ("0": any)
  std::vector<int> ansArray;
  int maxBtn = TileLayout::kPositions;

  void start() override;
  void Click(ed::Node* tr);
  int GetNumb(int position) const;  // 0 for a number outside 1 … 16
  void SetNumb(ed::Node* go, int nmb);
  void initBtnNumb(ed::Node* go);
  void init(ed::Node* go);
  void showOutLin(ed::Node* go);
  void hideOutLine(ed::Node* go);
  void check();

 protected:
  // The layout every showing of a new panel starts from.
  virtual void startLayout();
  // Whether the selected tile and TR may swap; a refusal does its own logging and reselecting.
  virtual bool maySwap(ed::Node* tr);
  static int position(const ed::Node* tile);  // the tile's number, 0 when its name is none

 private:
  ed::Ref<ed::Node>& tile(int k);
  void swapWithSelected(ed::Node* tr);
  void setOutline(ed::Node* go, bool on);
};
