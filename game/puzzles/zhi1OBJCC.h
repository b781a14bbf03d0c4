#pragma once
// A letter shown in the player's language: the selected item (a name containing
// "L2_lianaiglzhi") as the picture "rj/" + name + "_c" (Chinese), "_r" (Japanese) or "_u" (any
// other language) on "image". "return" goes back, or closes the letter when it was opened outside
// a level.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class zhi1OBJCC : public ed::Component {
  ED_COMPONENT(zhi1OBJCC)

 public:
  static void describe(ed::ClassBuilder<zhi1OBJCC>& c);

  ed::Ref<ed::Node> btn_return;  // "return"
  ed::Ref<ed::Node> image;       // "image"

  void start() override;
  void Click(ed::Node* tr);
  // "_c", "_r" or "_u" for the device's language.
  static const char* languageSuffix();

 private:
  void showLetter();
};
