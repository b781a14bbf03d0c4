#pragma once
// Fills an engine font's character table from a bitmap font description (AngelCode BMFont
// text format), so that a Text naming that font draws from the pre-rendered font picture.
// Acts once, when it starts.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "game/content/BMFont.h"

class MyFont : public ed::Component {
  ED_COMPONENT(MyFont)

 public:
  std::string m_myFont;  // name of the engine font to fill
  std::string m_data;    // text resource of the description, e.g. "fonts/counter"
  BMFont mbFont;

  static void describe(ed::ClassBuilder<MyFont>& c);
  void start() override;
};
