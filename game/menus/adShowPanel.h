#pragma once
// The coin offers of a level (from the in-level UI's coin button): 3 coins for a rewarded
// video, and the rating line. While the game-info switch is on, rating pays 5 coins once; the
// rate button then disappears for good. `instance` keeps pointing at the last one opened.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class adShowPanel : public ed::Component {
  ED_COMPONENT(adShowPanel)

 public:
  static constexpr int kVideoCoins = 3;
  static constexpr int kRatingCoins = 5;

  static inline ed::Ref<adShowPanel> instance;

  ed::Ref<ed::Text> myGold;                          // template
  ed::Ref<ed::Node> gotuPJ, lookVedio, mask, close;  // template
  ed::Ref<ed::Text> tx;
  ed::Ref<ed::Text> netWorkIsBad, lookVedioText, tiptext, pjText;  // template

  static void describe(ed::ClassBuilder<adShowPanel>& c);

  void start() override;
  void Click(ed::Node* node);
  void initPJFreeGold();
  // 5 coins for rating, once, while the game-info switch is on.
  static void addGoldByPJ();

  // The texts of this panel by system language.
  static std::string watchVideoText();
  static std::string notReadyText();

 private:
  void showGold();
  void closePanel();
  bool closing_ = false;
};
