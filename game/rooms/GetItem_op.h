#pragma once
// A place where one or two items lie (a drawer, a shelf). A tap takes an item: it vanishes, a
// picture of it flies to the inventory bar, and it counts as picked up in this level for good.
// Once the last item is taken the spot completes (its base's recipe).
#include <string>

#include "engine/core/Math.h"
#include "game/rooms/baseGuizi.h"

class GetItem_op : public baseGuizi {
  ED_COMPONENT(GetItem_op)

 public:
  static void describe(ed::ClassBuilder<GetItem_op>& c);

  ed::Ref<ed::Node> item1;         // "mask/item"
  ed::Ref<ed::Node> showItemGet1;  // "itemGet": the picture that flies to the bar
  ed::Ref<ed::Node> item2;         // "mask1/item"
  ed::Ref<ed::Node> showItemGet2;  // "itemGet1"
  int itemCount = 0;               // 1: item 1 only
  std::string GetItemName1, GetItemName2;
  bool dontDestoryItemByLoad1 = false, dontDestoryItemByLoad2 = false;
  bool move = false;        // the spot has a sliding part "move/1"
  ed::Vec2 endPositing;     // where it slides to when the spot is created
  std::string destoryItemName;   // taken out of the inventory when the spot is emptied
  std::string itemPathInscene;   // prefix, under the reporting panel, of each item's room copy
  bool AotoGetItem1 = false;

  void start() override;
  virtual void Click(ed::Node* node);
  void check(const std::string& itemName);
  virtual void heid();

 protected:
  struct Slot {
    ed::Ref<ed::Node>* item;
    ed::Ref<ed::Node>* picture;
    std::string* name;
    bool* dontDestory;
  };
  virtual int slotCount() const { return 2; }
  virtual Slot slot(int i);
  virtual void hideAfterFinding();  // which item nodes the spot starts without
  virtual void startAutomaticTaking();
  virtual void logMissingCopy(const std::string& path);

  void findItems();
  void bindItems();
  void slideOut();
  void showItemsNotTaken();
  void take(int i);
  bool anyItemLeft();
  void whenEmpty();
  void doHeid(int id);
  void autoGetItem(int id);
  bool alreadyTaken(const std::string& name);
};
