#pragma once
// The digit-wheel overlay: wheels "1" … "6", each showing one digit in its child "Text"; a tap
// turns a wheel to its next digit (9 → 0). When the first btnCount wheels read a1 … aN the
// puzzle completes through the base's recipe once the preconditions hold (else it logs "1212"
// and stays playable). A tap on the backdrop closes the overlay.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "game/rooms/baseGuizi.h"

class inputNumbPassWord : public baseGuizi {
  ED_COMPONENT(inputNumbPassWord)

 public:
  static void describe(ed::ClassBuilder<inputNumbPassWord>& c);

  int btnCount = 0;  // wheels that count (1 … 6)
  ed::Ref<ed::Node> btn1, btn2, btn3, btn4, btn5, btn6;
  ed::Ref<ed::Node> Mask;  // the overlay's own node
  ed::Ref<ed::Text> text1, text2, text3, text4, text5, text6;  // each wheel's "Text"
  std::string a1, a2, a3, a4, a5, a6;  // template: the digit each wheel must show
  bool isOver = false;

  void onEnable() override;
  void start() override;
  void Click(ed::Node* tr);
  void Click1(ed::Node* tr);
  bool check();
  void success();

 private:
  static constexpr int kWheels = 6;
  ed::Ref<ed::Node>& wheel(int k);
  ed::Ref<ed::Text>& digit(int k);
  const std::string& answer(int k) const;
};
