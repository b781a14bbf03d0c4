#pragma once
// The coins-received notice of a level: "+N" for the coins just added. The in-level UI creates
// it once per level scene, hidden, and shows it after every coin gain; "Get" shrinks it away and
// hides it again. Each showing starts from full size with a pop-in, and a gain that arrives
// while it is still on screen updates the number shown.
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menus/PanelPieces.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class GetGoldPanel : public ed::Component {
  ED_COMPONENT(GetGoldPanel)

 public:
  ed::Ref<ed::Node> btn_GetGold, btn_GetDoubleGold;
  ed::Ref<ed::Text> text_Count, text_title, text_getDouble, text_get;

  static void describe(ed::ClassBuilder<GetGoldPanel>& c);

  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;

  void Click(ed::Node* node);

 private:
  // What shrinks and pops in: the inner "GetGoldPanel" and, with it, the labels and buttons
  // beside it, so the notice moves as one piece (their full-size places taken the first time).
  const PanelPieces& content();
  void showCount();
  int shownCount_ = 0;
  bool closing_ = false;
  PanelPieces content_;
};
