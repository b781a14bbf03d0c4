// The game scene's answer to what the game core asks of it (CoreToRooms).
#include <memory>

#include "game/core/CoreToRooms.h"
#include "game/core/GameConnections.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/uiManager.h"

namespace {

class RoomsForCore final : public CoreToRooms {
 public:
  bool gameSceneExists() override { return bool(gameSceneManager::instance); }
  void showCoinsReceived() override {
    if (uiManager* ui = uiManager::instance.get()) ui->showGetGold();
  }
};

GameConnections::Connect<CoreToRooms> connect(std::make_unique<RoomsForCore>());

}  // namespace
