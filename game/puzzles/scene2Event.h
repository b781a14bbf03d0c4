#pragma once
// A view that follows "scene1": its flag 2 shows "show/1", its flag 3 shows "show/2" and the
// hotspot "btn_3" (checked each time the view is shown).
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class scene2Event : public ed::Component {
  ED_COMPONENT(scene2Event)

 public:
  static void describe(ed::ClassBuilder<scene2Event>& c);

  ed::Ref<ed::Node> CallObj;  // "scene1", remembered after the first look-up

  void onEnable() override;

 private:
  void show(const char* path);
};
