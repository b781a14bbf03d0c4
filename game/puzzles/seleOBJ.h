#pragma once
// A two-way choice: "sele1" and "sele2" under a title, labelled from the other-text table; the
// choice picks which object the recipe shows (open1 / open2) and which path it opens on the target
// (openStr1 / openStr2), then the choice goes away and the recipe completes.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "game/rooms/baseGuizi.h"

class seleOBJ : public baseGuizi {
  ED_COMPONENT(seleOBJ)

 public:
  static void describe(ed::ClassBuilder<seleOBJ>& c);
  static constexpr int kTitleTextId = 12;

  ed::Ref<ed::Node> seleBtn1, seleBtn2;  // "sele1", "sele2"
  ed::Ref<ed::Text> tialText;            // "Text"
  ed::Ref<ed::Text> btnText1, btnText2;  // each button's "Text"
  std::string openStr1, openStr2;        // template: path opened on the target for each choice
  ed::Ref<ed::Node> open1, open2;        // template: object shown for each choice
  int sele1TextID = 0, sele2TextID = 0;  // template: other-text ids of the labels

  void start() override;
  void Click(ed::Node* tr);
};
