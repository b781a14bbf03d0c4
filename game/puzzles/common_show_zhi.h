#pragma once
// A note shown large: the selected item's picture (an item whose name contains "zhi") on "image",
// popping in each time the close-up is shown; "return" appears once it stands, and shrinks it
// away and goes back.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class common_show_zhi : public ed::Component {
  ED_COMPONENT(common_show_zhi)

 public:
  static void describe(ed::ClassBuilder<common_show_zhi>& c);
  static constexpr float kBackdropAlpha = 0.7f;
  static constexpr float kCloseSeconds = 0.2f;

  ed::Ref<ed::Node> btn_return;  // "return"
  ed::Ref<ed::Node> image;       // "image"

  void onEnable() override;
  void start() override;
  void Click(ed::Node* tr);
  // Also the handler "show", which the in-level UI calls on each selection of a note, so a second
  // note selected while the panel is open replaces the first.
  void showNote();
};
