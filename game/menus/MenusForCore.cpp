// The menus' answer to what the game core asks of them (CoreToMenus).
#include <memory>

#include "engine/log/Log.h"
#include "game/core/CoreToMenus.h"
#include "game/core/GameConnections.h"
#include "game/menus/homePanel.h"
#include "game/menus/messageShow.h"

namespace {

// The two home calls go through homePanel's statics, so they have an answer even while no home
// panel exists.
class MenusForCore final : public CoreToMenus {
 public:
  bool homeInfoSwitchOn() override { return homePanel::isOpen; }
  void refreshHomeCoins() override {
    if (homePanel* home = homePanel::instance.get()) home->upDataGold();
  }
  void fillMessage(ed::Node* panel, const std::string& title, const std::string& message) override {
    // PANEL must not be null: it is dereferenced here before anything is checked.
    if (messageShow* box = panel->getComponent<messageShow>())
      box->showMessage(title, message);
    else
      ed::Log::warning("showMessage: the message box has no messageShow");
  }
};

// Built during static initialisation; the connection takes ownership of this one answering object.
GameConnections::Connect<CoreToMenus> connect(std::make_unique<MenusForCore>());

}  // namespace
