#pragma once
// What the game core asks of the menus (game/menus), which are built on top of it: the home
// screen's game-info switch and coin text, and the message box it opened. game/menus answers in
// MenusForCore and connects that through GameConnections when the program loads.
#include <string>

namespace ed {
class Node;
}

class CoreToMenus {
 public:
  virtual ~CoreToMenus() = default;
  // The remote game-info switch as the home screen last heard it (homePanel.isOpen); it outlives
  // the home screen.
  virtual bool homeInfoSwitchOn() = 0;
  // The home screen's coin text, when a home screen lives.
  virtual void refreshHomeCoins() = 0;
  // Title and text into the message box PANEL, made from "Prefabs/public/messageBox".
  virtual void fillMessage(ed::Node* panel, const std::string& title, const std::string& message) = 0;
};
