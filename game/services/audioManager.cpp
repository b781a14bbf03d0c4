/*
 * Plays music on one channel and effects on another, both added to the service's node in awake().
 * An effect that finds its channel busy gets an extra channel, which update() destroys once it has
 * finished. Zvol and Fvol hold the music and effect volumes for the whole class, and SetVolume
 * changes value and channel together. Losing focus saves and mutes both, and regaining it restores
 * them. The node is kept across scene loads, so the music can play on.
 */
#include "game/services/audioManager.h"

#include <algorithm>

#include "engine/audio/AudioChannel.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "game/core/GameConnections.h"
#include "game/core/GameManager.h"

namespace {
// These index myAS and are also the values callers pass as b to CLoseAndOpenVol.
constexpr int kMusic = 0;
constexpr int kEffects = 1;
}  // namespace

ED_RESET_HOOK([] {
  audioManager::instance.reset();
  audioManager::myobj.reset();
  audioManager::myAS = {};
  audioManager::TmpAudios.clear();
  audioManager::Zvol = audioManager::ZvolOld = audioManager::kMusicVolume;
  audioManager::Fvol = audioManager::FvolOld = audioManager::kEffectVolume;
});

void audioManager::describe(ed::ClassBuilder<audioManager>&) {}
ED_REGISTER(audioManager, "");

// Answers null instead of creating the service, so callers have to test the result.
audioManager* audioManager::GetInstance() {
  if (audioManager* live = instance.get()) return live;
  ed::Log::info("Audio NULLLLLLLLLLLLL");
  return nullptr;
}

void audioManager::awake() {
  TmpAudios.clear();
  myobj = node();
  myAS[kMusic] = node()->addComponent<ed::AudioChannel>();
  myAS[kEffects] = node()->addComponent<ed::AudioChannel>();
  instance = this;
  world().dontDestroyOnLoad(node());
  ed::Ref<audioManager> self(this);
  focusListener_ = GameConnections::device().addFocusListener([self](bool focused) {
    if (audioManager* live = self.get()) live->OnApplicationFocus(focused);
  });
}

void audioManager::onDestroy() {
  // Fetched as a service that may be null, so teardown also works when no device is there.
  if (ed::Device* device = world().service<ed::Device>()) device->removeFocusListener(focusListener_);
}

void audioManager::PlaySoundEffect(const std::string& seName) {
  ed::AudioChannel* effects = myAS[kEffects].get();
  if (GameManager::isDbug || !effects) return;
  if (effects->isPlaying()) {
    // Quick taps overlap instead of cutting each other off.
    auto* extra = myobj->addComponent<ed::AudioChannel>();
    // Listed so that removeFinishedChannels can find it; otherwise each overlapping effect would
    // leave a channel on the node.
    TmpAudios.emplace_back(extra);
    extra->setClip(seName);
    extra->setLoop(false);
    extra->setVolume(Fvol);
    extra->play();
    return;
  }
  effects->setVolume(Fvol);
  effects->setLoop(false);
  effects->setClip(seName);
  effects->play();
}

// Takes over the main effects channel even while it is playing. During a loop that channel counts
// as busy, so PlaySoundEffect plays over it on extra channels and the loop goes on until
// StopLoopSoundEffect.
void audioManager::PlaySingleSoundEffect(const std::string& seName, bool loop) {
  ed::AudioChannel* effects = myAS[kEffects].get();
  if (!effects) return;
  effects->setClip(seName);
  effects->setVolume(Fvol);
  effects->setLoop(loop);
  effects->play();
}

void audioManager::StopLoopSoundEffect() {
  if (ed::AudioChannel* effects = myAS[kEffects].get()) {
    effects->stop();
    effects->setLoop(false);
  }
}

void audioManager::PlayMainMuisc(const std::string& audioname) {
  ed::AudioChannel* music = myAS[kMusic].get();
  // Asking for the track already recorded returns here, so repeated requests do not restart it
  // from the beginning.
  if (GameManager::isDbug || !music || audioname == PlayingMainAudioName) return;
  PlayingMainAudioName = audioname;
  music->stop();
  music->setClip(audioname);
  music->setLoop(true);
  music->play();
  // Brings both channels to the stored volumes, since a channel is not given one when awake() adds
  // it.
  SetVolume(Zvol, true);
  SetVolume(Fvol, false);
}

void audioManager::SetVolume(float vol, bool IsBGMusic) {
  // Needs both channels; without them the stored volume is left unchanged too.
  if (!myAS[kMusic] || !myAS[kEffects]) return;
  myAS[IsBGMusic ? kMusic : kEffects]->setVolume(vol);
  (IsBGMusic ? Zvol : Fvol) = vol;
}

float audioManager::GetVolume(bool IsBGMusic) { return IsBGMusic ? Zvol : Fvol; }

// True stops the channel and false plays it; b is 0 for music or 1 for effects, and other values
// are ignored. The stored volumes are not touched.
void audioManager::CLoseAndOpenVol(bool KG, int b) {
  if (b != kMusic && b != kEffects) return;
  ed::AudioChannel* channel = myAS[b].get();
  if (!channel) return;
  if (KG)
    channel->stop();
  else
    channel->play();
}

void audioManager::OnApplicationFocus(bool focus) {
  if (!focus) {
    // Has to come before the muting, because SetVolume(0, ...) overwrites Zvol and Fvol as well.
    // With Zvol at 0.6, ZvolOld keeps 0.6 while Zvol becomes 0, and regaining focus puts 0.6 back.
    ZvolOld = Zvol;
    FvolOld = Fvol;
    SetVolume(0, true);
    SetVolume(0, false);
  } else {
    SetVolume(ZvolOld, true);
    SetVolume(FvolOld, false);
  }
}

void audioManager::update() {
  if (!TmpAudios.empty()) removeFinishedChannels();
}

void audioManager::removeFinishedChannels() {
  // Collected first and erased afterwards, because erasing from TmpAudios inside the loop over it
  // would invalidate the iteration. Channels that are already gone are dropped from the list too.
  std::vector<ed::Ref<ed::AudioChannel>> finished;
  for (auto& channel : TmpAudios)
    if (!channel || !channel->isPlaying()) finished.push_back(channel);
  for (auto& channel : finished) {
    if (ed::AudioChannel* live = channel.get()) world().destroy(live);
    std::erase(TmpAudios, channel);
  }
}
