#pragma once
// The controller of a cabinet close-up: gives the panel its "return" button, tells the
// reporting scene panel that the close-up was opened, and shows again the saved on/off state of
// the interactables it holds.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

class guiziContl : public ed::Component {
  ED_COMPONENT(guiziContl)

 public:
  static void describe(ed::ClassBuilder<guiziContl>& c);

  std::string CallObjName;     // template: the scene panel told of the opening
  std::string openOverMethod;  // template: the handler called on it; empty: none
  ed::Ref<ed::Node> CallObj;
  ed::Ref<ed::Node> returnBtn;
  ed::Ref<ed::Node> root;  // the panel's own node
  bool isInit = false;

  void start() override;
  void Click(ed::Node* node);
  void over();
  void initChildRoot();
};
