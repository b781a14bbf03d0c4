#pragma once
// The dialogue panel ("Prefabs/public/talkPanel"): plays one conversation of the dialogue table
// line by line. The player's portrait slides in from the left, any other speaker's from the
// right, each line is typed into the speech box, and "next" leads on; after the last line (or
// "pass") the portraits slide out, the box fades and the opener's callback runs before the
// panel removes itself. One panel serves exactly one conversation.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Image;
class Node;
class Text;
}  // namespace ed

using talkOverCallback = std::function<void()>;

class readMessagePanel : public ed::Component {
  ED_COMPONENT(readMessagePanel)

 public:
  ed::Ref<ed::Node> return_btn;
  ed::Ref<ed::Node> avatar;  // the player's portrait, in view at local x = -430
  ed::Ref<ed::Node> other;   // the other speaker's portrait, in view at local x = 396
  ed::Ref<ed::Node> talk;    // the speech box
  ed::Ref<ed::Node> nextBtn;
  ed::Ref<ed::Node> passBtn;
  ed::Ref<ed::Node> pbjRoot;  // the narrator label
  ed::Ref<ed::Image> talkImage;
  ed::Ref<ed::Text> talkText;
  ed::Ref<ed::Text> nextText;
  ed::Ref<ed::Text> passText;
  ed::Ref<ed::Text> pbaiText;
  static inline ed::Ref<readMessagePanel> instance;
  int taskIndex = 0;
  std::vector<std::string> talkList;
  bool isAvatarTalk = false;
  bool isOtherTalk = false;
  talkOverCallback callB;
  float speed = 0.05f;  // seconds per typed character, set on the template
  bool isinit = false;

  static constexpr float kInX = -430, kOtherInX = 396, kOutLeftX = -1000, kOutRightX = 1000;

  static void describe(ed::ClassBuilder<readMessagePanel>& c);
  void awake() override;

  void init();
  void showTalk(int talkID, talkOverCallback CB);
  void showTextNext1();
  void showTextNext();
  void showAvatar();
  void showTalkText();
  void changeImage(ed::Node* tr, const std::string& index);
  void showNextButton();
  void Click(ed::Node* go);
  void close();

 private:
  void closing();
  ed::Text* textOf(ed::Node* node, const char* path);
};
