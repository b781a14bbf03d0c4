#pragma once
// The store: hints for this level, hints for every level, remove ads and a coin pack, each
// bought through the game manager. Any tap closes it, and only the first tap counts, so a quick
// double tap starts one purchase. Opened by the game manager over the UI root.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class storePanel : public ed::Component {
  ED_COMPONENT(storePanel)

 public:
  ed::Ref<ed::Node> btn1, btn2, close_btn1, root, btn_remove_ad, btn_coins;
  ed::Ref<ed::Text> priceText1, priceText2, priceText3, priceText4;
  ed::Ref<ed::Text> detil1, detil2, detil3, detil4;
  bool isClick = false;

  static void describe(ed::ClassBuilder<storePanel>& c);

  void start() override;
  void onClick(ed::Node* node);

 private:
  void showPrices();
  void offerCurrentLevel();
};
