#pragma once
// A phone message in the player's language on the text "info"; "return" closes it for good.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class Event_phone : public ed::Component {
  ED_COMPONENT(Event_phone)

 public:
  static void describe(ed::ClassBuilder<Event_phone>& c);

  ed::Ref<ed::Node> return_btn;  // "return"
  ed::Ref<ed::Text> te;          // the text "info"

  void start() override;
  void Click(ed::Node* tr);
  static std::string message();  // for the device's language
};
