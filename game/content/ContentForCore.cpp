// The text panels' answer to what the game core asks of them (CoreToContent).
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/content/readMessagePanel.h"
#include "game/content/showTipPanel.h"
#include "game/core/CoreToContent.h"
#include "game/core/GameConnections.h"

namespace {

class ContentForCore final : public CoreToContent {
 public:
  // The callback passes to the panel component. If there is none it is called at once, so a caller
  // waiting for the end of the talk still goes on.
  void playTalk(ed::Node* panel, int id, std::function<void()> end) override {
    if (readMessagePanel* talk = panel->getComponent<readMessagePanel>()) {
      talk->showTalk(id, std::move(end));
      return;
    }
    ed::Log::warning("showTalk: the talk panel has no readMessagePanel");
    if (end) end();
  }
  void closeTalk(ed::Node* panel) override {
    // Without the component nothing could close the panel itself, so its whole node is destroyed
    // instead.
    if (readMessagePanel* talk = panel->getComponent<readMessagePanel>()) talk->close();
    else panel->world().destroy(panel);
  }
  void showTip(ed::Node* panel, int id) override {
    if (showTipPanel* tip = panel ? panel->getComponent<showTipPanel>() : nullptr)
      tip->showTalk(id);
    else
      ed::Log::warning("showTip: the tip panel has no showTipPanel");
  }
};

// Constructing this object hands the implementation over during static initialisation, so no other
// code here has to register it.
GameConnections::Connect<CoreToContent> connect(std::make_unique<ContentForCore>());

}  // namespace
