#pragma once
// The tip toast ("Prefabs/public/tipPanel"): shows one text of the game tip table, fades in,
// and 5 seconds later fades out and removes itself. The game manager keeps one alive and shows
// further tips in it; the first 5-second timer to run out ends it.
#include <any>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Image;
class Node;
class Text;
}  // namespace ed

class showTipPanel : public ed::Component {
  ED_COMPONENT(showTipPanel)

 public:
  ed::Ref<ed::Node> talk;  // "info"
  ed::Ref<ed::Image> talkImage;
  ed::Ref<ed::Text> talkText;  // "info/Text"
  int talkID = 0;
  static inline ed::Ref<showTipPanel> instance;
  std::string talkinfo;

  static constexpr float kShowSeconds = 5;

  static void describe(ed::ClassBuilder<showTipPanel>& c);
  void awake() override;

  void showTalk(int talkID);
  void over(int timerId, const std::any& userData);

 private:
  void setUp();
};
