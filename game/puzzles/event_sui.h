#pragma once
// Pieces put together: a close-up whose "root" holds one node per piece item (named after the
// item). Opened with a piece selected, that piece's node appears; when all of them stand, the
// pieces ContainsName1 … ContainsNameN are used up, GetItemName is given, "key" shows and the
// recipe completes. "return" goes back, dropping the close-up once it is done.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "game/rooms/baseGuizi.h"

class event_sui : public baseGuizi {
  ED_COMPONENT(event_sui)

 public:
  static void describe(ed::ClassBuilder<event_sui>& c);

  ed::Ref<ed::Node> btn_return;  // "return"
  bool isOver = false;
  std::string ContainsName;  // template: what the piece names share
  std::string GetItemName;   // template: the item given when complete
  int useItemCount = 0;      // template: how many pieces there are

  void onEnable() override;
  void start() override;
  void Click(ed::Node* tr);
  // Also the handler "show": the in-level UI calls it on each selection of a piece, so a piece
  // chosen while the close-up is open comes in too.
  void showSelectedPiece();

 private:
  void checkComplete();
  bool started_ = false;
};
