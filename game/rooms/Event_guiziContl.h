#pragma once
// The animated cabinet close-up: its "root" pops in each time the panel is shown and "return"
// appears only once it stands; a tap on "return" shrinks it away and goes back. Otherwise as
// guiziContl (the opening is reported, the held interactables' on/off state restored).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class Event_guiziContl : public ed::Component {
  ED_COMPONENT(Event_guiziContl)

 public:
  static void describe(ed::ClassBuilder<Event_guiziContl>& c);

  std::string CallObjName;
  std::string openOverMethod;
  ed::Ref<ed::Node> CallObj;
  ed::Ref<ed::Node> returnBtn;
  ed::Ref<ed::Node> root;  // the child "root"
  bool isInit = false;

  void onEnable() override;
  void start() override;
  void Click(ed::Node* node);
  void over();
  void initChildRoot();
};
