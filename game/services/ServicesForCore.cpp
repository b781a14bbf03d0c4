// The runtime services' answer to what the game core asks of them (CoreToServices).
#include <memory>

#include "game/core/CoreToServices.h"
#include "game/core/GameConnections.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"
#include "game/services/timerManager.h"

namespace {

class ServicesForCore final : public CoreToServices {
 public:
  ed::Node* openPopup(const std::string& path, ed::Node* parent) override {
    return PanelManager::GetInstance()->LoadOther(path, parent);
  }
  void closeStackWaiting() override { PanelManager::GetInstance()->closeWaiting(); }
  int addRepeatingTimer(ed::Component* owner, float start, float interval,
                        std::function<void(int timerId)> callback) override {
    return timerManager::GetInstance()->addTimerFor(
        owner, start, interval, [callback = std::move(callback)](int id, const std::any&) { callback(id); });
  }
  void playSoundEffect(const std::string& sound) override {
    // Before the scene's addMusicManager there is no audio service; GetInstance says so in the log.
    if (audioManager* audio = audioManager::GetInstance()) audio->PlaySoundEffect(sound);
  }
};

GameConnections::Connect<CoreToServices> connect(std::make_unique<ServicesForCore>());

}  // namespace
