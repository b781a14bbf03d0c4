#pragma once
// The more-games panel ("Prefabs/public/moreGamePanel"): a horizontal strip of the maker's
// other games, one 604-unit row each, from the more-games manager's list. A tap on a game's
// picture or its button opens the game's page; the close button closes the panel.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class moreGamePanel : public ed::Component {
  ED_COMPONENT(moreGamePanel)

 public:
  static constexpr float kRowWidth = 604;

  ed::Ref<ed::Node> close_btn1;
  ed::Ref<ed::Node> root;
  ed::Ref<ed::Node> itemClone;
  ed::Ref<ed::Node> Content;
  ed::Ref<ed::Node> TitleText;
  ed::Ref<ed::Node> appl;

  static void describe(ed::ClassBuilder<moreGamePanel>& c);
  void start() override;

  void Click(ed::Node* node);
  void Click1(ed::Node* node);
  void onClick(ed::Node* node);

 private:
  void buildList();
  void openLinkOf(const std::string& index);
};
