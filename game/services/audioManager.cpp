#include "game/services/audioManager.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "game/core/GameConnections.h"
#include "game/core/GameManager.h"

ED_RESET_HOOK([] {
  audioManager::instance.reset();
  audioManager::myobj.reset();
  audioManager::Zvol = audioManager::ZvolOld = audioManager::kMusicVolume;
  audioManager::Fvol = audioManager::FvolOld = audioManager::kEffectVolume;
});

void audioManager::describe(ed::ClassBuilder<audioManager>&) {}
ED_REGISTER(audioManager, "");

audioManager* audioManager::GetInstance() {
  if (audioManager* live = instance.get()) return live;
  ed::Log::info("Audio NULLLLLLLLLLLLL");
  return nullptr;
}

void audioManager::awake() {
  myobj = node();
  instance = this;
  world().dontDestroyOnLoad(node());
  ed::Ref<audioManager> self(this);
  focusListener_ = GameConnections::device().addFocusListener([self](bool focused) {
    if (audioManager* live = self.get()) live->OnApplicationFocus(focused);
  });
}

void audioManager::onDestroy() {
  if (ed::Device* device = world().service<ed::Device>()) device->removeFocusListener(focusListener_);
}

void audioManager::update() {}

void audioManager::PlaySoundEffect(const std::string& seName) {
  if (GameManager::isDbug) return;
}

void audioManager::PlaySingleSoundEffect(const std::string& seName, bool loop) {}

void audioManager::StopLoopSoundEffect() {}

void audioManager::PlayMainMuisc(const std::string& audioname) {
  if (GameManager::isDbug || audioname == PlayingMainAudioName) return;
  PlayingMainAudioName = audioname;
  SetVolume(Zvol, true);
  SetVolume(Fvol, false);
}

void audioManager::SetVolume(float vol, bool IsBGMusic) {
  (IsBGMusic ? Zvol : Fvol) = vol;
}

float audioManager::GetVolume(bool IsBGMusic) { return IsBGMusic ? Zvol : Fvol; }

void audioManager::CLoseAndOpenVol(bool KG, int b) {}

void audioManager::OnApplicationFocus(bool focus) {
  if (!focus) {
    ZvolOld = Zvol;
    FvolOld = Fvol;
    SetVolume(0, true);
    SetVolume(0, false);
  } else {
    SetVolume(ZvolOld, true);
    SetVolume(FvolOld, false);
  }
}

int audioManager::temporaryChannels() const { return 0; }
