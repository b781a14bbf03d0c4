#pragma once
// The level select: seven doors to the playable levels (the fifth door starts level 6; level 5
// has none; a door whose level has no content yet is hidden), and for each finished level 1 … 6
// a button that wipes its saved progress so it can be played again: free for level 1, 20 coins
// for the others. Created on demand over the home screen, destroyed by its own closing animation.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Text;
}  // namespace ed

class LevelPanel : public ed::Component {
  ED_COMPONENT(LevelPanel)

 public:
  static constexpr int kClearPrice = 20;
  static constexpr int kLevelButtons = 7;
  static constexpr int kClearButtons = 6;
  // The level each door starts: there is no door for level 5.
  static constexpr int kLevelOfButton[kLevelButtons] = {1, 2, 3, 4, 6, 7, 8};

  static inline ed::Ref<LevelPanel> instance;

  ed::Ref<ed::Node> return_btn;
  ed::Ref<ed::Node> level_btn1, level_btn2, level_btn3, level_btn4, level_btn5, level_btn6, level_btn7;
  ed::Ref<ed::Node> root;
  ed::Ref<ed::Node> clearData_btn1, clearData_btn2, clearData_btn3, clearData_btn4, clearData_btn5, clearData_btn6;
  ed::Ref<ed::Node> addGold_btn;
  ed::Ref<ed::Text> tidhi;
  ed::Ref<ed::Text> goldText;

  static void describe(ed::ClassBuilder<LevelPanel>& c);

  void start() override;

  void Click(ed::Node* node);
  void Click1(ed::Node* node);
  bool buyClearData();
  void showBay();
  void updataGold();
  void destory();
  void showReturn();
  void openmessageBox();

 private:
  ed::Ref<ed::Node>* levelButton(int index);  // 0 … 6
  ed::Ref<ed::Node>* clearButton(int index);  // 0 … 5, the button of level index + 1
  void findNodes();
  void bindButtons();
  void fillTexts();
  void clearLevel(int level, ed::Node* button);
};
