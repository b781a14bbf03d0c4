#pragma once
// The hint pages ("help/helpPanel"): pages through the walkthrough of the current level's hint
// set, a picture and a text per page. The game manager has already decided that page 1 may be
// seen; every further page is open when it was bought before, or is paid for on the spot with
// 5 coins, and without enough coins the coin store opens instead.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class helpPanel : public ed::Component {
  ED_COMPONENT(helpPanel)

 public:
  static inline ed::Ref<helpPanel> instance;
  ed::Ref<ed::Node> item1;  // the page picture
  ed::Ref<ed::Node> return_btn;
  ed::Ref<ed::Node> lastBtn;
  ed::Ref<ed::Node> next_btn;
  ed::Ref<ed::Node> jdRoot;  // the page counter; its first child holds the text
  ed::Ref<ed::Node> root;
  int cur_page = 0;
  int cur_level = 0;  // the hint set
  int maxPag = 0;     // level 5 keeps the template's value
  ed::Ref<ed::Text> pageInfoText;
  int timerId = 0;

  static constexpr int kPagePrice = 5;

  static void describe(ed::ClassBuilder<helpPanel>& c);
  // The pages of hint set SET; TEMPLATE_PAGES is the template's maxPag, which set 5 keeps.
  static int pageCount(int hintSet, int templatePages);
  void start() override;
  void onDisable() override;

  void initPage(int level, int page);
  bool showPage(int page);
  bool buyPage(int page);
  void Click(ed::Node* go);

 private:
  void chooseHintSet();
  bool unlocked(int page);
};
