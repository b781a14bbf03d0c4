#pragma once
// What the game core asks of the text panels (game/content), which are built on top of it: to
// play a dialogue in the talk panel and a tip in the tip panel that the game manager opened.
// game/content answers in ContentForCore and connects that through GameConnections when the
// program loads.
#include <functional>

namespace ed {
class Node;
}

class CoreToContent {
 public:
  virtual ~CoreToContent() = default;
  // Dialogue ID in PANEL (made from "Prefabs/public/talkPanel"); END runs when it is over, or at
  // once when the panel cannot play it.
  virtual void playTalk(ed::Node* panel, int id, std::function<void()> end) = 0;
  // An open conversation ends through its own close, so its end callback still runs.
  virtual void closeTalk(ed::Node* panel) = 0;
  // Tip ID in PANEL (made from "Prefabs/public/tipPanel").
  virtual void showTip(ed::Node* panel, int id) = 0;
};
