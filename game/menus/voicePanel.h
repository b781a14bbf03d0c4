#pragma once
// Sound settings: one slider for the music volume and one for the effects, applied as they move.
// Volumes are not saved; every program start begins with the defaults.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
}

class voicePanel : public ed::Component {
  ED_COMPONENT(voicePanel)

 public:
  ed::Ref<ed::Node> close_btn1, root, slider_mainVoice, effect_voice;

  static void describe(ed::ClassBuilder<voicePanel>& c);

  void start() override;
  void onSliderChang(ed::Node* node);
  void onClick(ed::Node* node);
};
