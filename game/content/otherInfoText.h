#pragma once
// A label whose words come from the other-texts table, in the player's language: the pages of a
// diary, the caption of a picture. It fills its node's Text once, when it starts.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class otherInfoText : public ed::Component {
  ED_COMPONENT(otherInfoText)

 public:
  static void describe(ed::ClassBuilder<otherInfoText>& c);

  int textID = 0;  // the other-texts table's id

  void start() override;
};
