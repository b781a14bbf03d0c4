#pragma once
// The steps a cabinet close-up's controller takes whether or not it animates (guiziContl,
// Event_guiziContl): its "return" button, telling the scene panel that it opened, showing the
// saved on/off state of the interactables it holds, and going back.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/services/NewEventInterface.h"

class CloseUp {
 public:
  // A tap on BTN reaches CONTROLLER's Click while it lives.
  template <class Controller>
  static void bindReturn(ed::Node* btn, Controller* controller) {
    if (!btn) return;
    ed::Ref<Controller> self(controller);
    NewEventInterface::AddOnEvent(btn, [self](ed::Node* tapped) {
      if (auto* live = self.get()) live->Click(tapped);
    }, "onClick");
  }

  // Calls METHOD on the open panel PANEL_NAME (nothing when METHOD is empty) and answers that
  // panel; a panel that is not open is logged.
  static ed::Ref<ed::Node> tellOpened(const std::string& panelName, const std::string& method);

  // Each child of HOLDER that saves its on/off state is shown or hidden as saved.
  static void restoreSavedStates(ed::Node* holder);

  // Goes back from PANEL, but only while it is the panel on screen: an automatic close that
  // comes after the player already went back must not close the view below.
  static void goBack(ed::Node* panel);
};
