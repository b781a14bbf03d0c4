#pragma once
// The 3 × 3 sliding-block puzzle: eight blocks "btnRoot/1" … "btnRoot/8" and the gap's node
// "btnRoot/9"; the markers "posRoot/1" … "posRoot/9" give the cells' positions. Every showing
// shuffles anew (always into a layout sliding can solve); a block beside the gap slides into it;
// the blocks reading 1 … 8 row by row complete the puzzle through the base's recipe, again each
// time it is solved again.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Math.h"
#include "game/puzzles/SlidingBlocks.h"
#include "game/rooms/baseGuizi.h"

class move_fk : public baseGuizi {
  ED_COMPONENT(move_fk)

 public:
  static void describe(ed::ClassBuilder<move_fk>& c);

  SlidingBlocks list;        // the current layout; the goal is SlidingBlocks::goal()
  ed::Ref<ed::Node> btnRoot;  // child "btnRoot"
  ed::Ref<ed::Node> PosRoot;  // child "posRoot"
  ed::Vec2 oldPos;            // where marker "9" stands in the template
  bool isOver = false;        // taps are ignored while set
  bool isInit = false;

  void onEnable() override;
  void start() override;
  void init();
  void Click1(ed::Node* go);
  void move1(ed::Node* tr, SlidingBlocks::Cell star, SlidingBlocks::Cell target);
  void check();

 private:
  ed::Node* marker(int cell) const;  // cell 1 … 9
  ed::Vec2 cellPosition(int index) const;  // index 0 … 8
  ed::Node* block(int number) const;
};
