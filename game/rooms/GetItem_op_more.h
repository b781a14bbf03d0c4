#pragma once
// A pickup spot for up to three items, never taken by themselves.
#include "game/rooms/GetItem_op.h"

class GetItem_op_more : public GetItem_op {
  ED_COMPONENT(GetItem_op_more)

 public:
  static void describe(ed::ClassBuilder<GetItem_op_more>& c);

  ed::Ref<ed::Node> item3;         // "mask2/item"
  ed::Ref<ed::Node> showItemGet3;  // "itemGet2"
  std::string GetItemName3;
  bool dontDestoryItemByLoad3 = false;

  void heid() override;

 protected:
  int slotCount() const override { return 3; }
  Slot slot(int i) override;
  void hideAfterFinding() override;
  void startAutomaticTaking() override {}
  void logMissingCopy(const std::string& path) override;
};
