/*
 * Forwards one channel's sound to the world's audio service through a single voice handle, where 0
 * means nothing is held. Without a node there is no service, and calls only update the channel's
 * own fields.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace ed {

void AudioChannel::describe(ClassBuilder<AudioChannel>& c) {
  c.field("clip", &AudioChannel::clip_).resource("sound")
      .field("loop", &AudioChannel::loop_)
      .field("volume", &AudioChannel::volume_)
      .field("playOnAwake", &AudioChannel::playOnAwake_);
}
ED_REGISTER(AudioChannel, "");

AudioService* AudioChannel::service() const {
  return node() ? world().service<AudioService>() : nullptr;
}

void AudioChannel::awake() {
  setVolume(volume_);
  if (playOnAwake_) play();
}

// Setting the same path again leaves the sound running; a different one stops it and stays silent
// until play().
void AudioChannel::setClip(const std::string& path) {
  if (path != clip_) stop();
  clip_ = path;
}

void AudioChannel::setLoop(bool loop) { loop_ = loop; }

void AudioChannel::setVolume(float volume) {
  // NaN would pass through clamp unchanged, so non-finite volumes become 0.
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (auto* s = service(); s && voice_) s->setVolume(voice_, volume_);
}

void AudioChannel::play() {
  stop();
  if (clip_.empty()) return;
  if (auto* s = service()) voice_ = s->play(clip_, loop_, volume_);
}

void AudioChannel::stop() {
  if (auto* s = service(); s && voice_) s->stop(voice_);
  voice_ = 0;
}

// A finished clip leaves its handle nonzero, so the service has the last word.
bool AudioChannel::isPlaying() const {
  auto* s = service();
  return s && voice_ && s->isPlaying(voice_);
}

void AudioChannel::onDisable() { stop(); }
void AudioChannel::onDestroy() { stop(); }

}  // namespace ed
