#pragma once
// The tap-sequence overlay: digit keys "0" … "9" two levels below it (each with a btnClick relay
// that calls Click1 here) must be tapped in the order of Answerstr ("3,1,4"). A wrong digit starts
// the sequence again; hiding and showing keeps the place reached; the last digit completes through the base's
// recipe once the preconditions hold. A tap on the backdrop closes the overlay.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "game/puzzles/TapSequence.h"
#include "game/rooms/baseGuizi.h"

class click_by_one_by : public baseGuizi {
  ED_COMPONENT(click_by_one_by)

 public:
  static void describe(ed::ClassBuilder<click_by_one_by>& c);

  std::string Answerstr;  // template: digits separated by ","
  TapSequence st;         // Answerstr split, with the position of the next expected digit
  bool isOver = false;
  ed::Ref<ed::Node> Mask;  // the overlay's own node

  void onEnable() override;
  void start() override;
  void Click1(ed::Node* go);
  bool check(int numb);
  void Click2(ed::Node* tr);
};
