#pragma once
// The coin shop of the home screen and the level select: three ways to more coins with their
// explanations: a video for 3 coins, rating the game (5 coins, once, while the game-info switch
// is on), and the store's coin pack.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class shopPanel : public ed::Component {
  ED_COMPONENT(shopPanel)

 public:
  static constexpr int kVideoCoins = 3;

  ed::Ref<ed::Node> btn1, btn2, btn3, close_btn1, root;
  ed::Ref<ed::Text> priceText1, priceText2, priceText3;
  ed::Ref<ed::Text> detil1, detil2, detil3;

  static void describe(ed::ClassBuilder<shopPanel>& c);

  void start() override;
  void onClick(ed::Node* node);

 private:
  bool closing_ = false;
};
