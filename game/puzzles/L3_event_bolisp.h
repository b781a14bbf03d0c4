#pragma once
// A level-3 object that looks right ("ok") only while "scene1" is the panel on top of the stack,
// and then marks that panel's flag 12 (held by the live panel, not stored); otherwise it shows
// "nor". Checked each time it is shown.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class L3_event_bolisp : public ed::Component {
  ED_COMPONENT(L3_event_bolisp)

 public:
  static void describe(ed::ClassBuilder<L3_event_bolisp>& c);
  void onEnable() override;

 private:
  void look(bool ok);
};
