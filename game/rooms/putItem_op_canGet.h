#pragma once
// A plate with four sockets: any accepted item goes into the socket tapped, a placed item can be
// tapped again to take it back, and the spot completes once each socket holds its own item.
// Socket contents are stored under level + parent node name + socket number.
#include <string>

#include "game/rooms/putItemSpot.h"

class putItem_op_canGet : public putItemSpot {
  ED_COMPONENT(putItem_op_canGet)

 public:
  static void describe(ed::ClassBuilder<putItem_op_canGet>& c);

  ed::Ref<ed::Node> click_btn1, click_btn2, click_btn3, click_btn4;  // "btn_root/1" … "btn_root/4"
  ed::Ref<ed::Node> itemRoot;  // "itemRoot": one group per socket, named "1" … "4"
  std::string useItems;
  std::string item1, item2, item3, item4;  // the item that belongs in socket 1 … 4
  bool animPut = false;

  void start() override;
  void Click(ed::Node* node) override;
  bool checkIsOk();
  ed::Node* hasItem(int socket);

 private:
  int socketOf(ed::Node* tapped);
  ed::Node* socketGroup(int socket);
  std::string socketKey(int socket);
  void restoreSockets();
  void giveBack(int socket, ed::Node* item);
  void put(int socket, const std::string& name);
};
