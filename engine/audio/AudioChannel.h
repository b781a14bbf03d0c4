#pragma once
// A sound channel on a node: one clip at a time, by resource path under "music/", looped or
// once, at a volume 0…1. Add as many as needed (node->addComponent<ed::AudioChannel>()); a
// channel stops when it is disabled or destroyed. Without an audio service (or with a missing
// clip) play() is silent and isPlaying() false.
//
// Template: { "type": "AudioChannel", "clip": "music/mainMusic", "loop": true, "volume": 0.4,
//             "playOnAwake": false }
#include <string>

#include "engine/audio/AudioService.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace ed {

class AudioChannel : public Component {
  ED_COMPONENT(AudioChannel)
 public:
  const std::string& clip() const { return clip_; }
  void setClip(const std::string& path);  // stops what this channel was playing
  bool loop() const { return loop_; }
  void setLoop(bool loop);  // applies from the next play()
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0…1, applies at once

  void play();  // from the start, replacing what this channel was playing
  void stop();
  bool isPlaying() const;

  void awake() override;
  void onDisable() override;
  void onDestroy() override;

  static void describe(ClassBuilder<AudioChannel>& c);

 private:
  AudioService* service() const;

  std::string clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool playOnAwake_ = false;
  AudioService::Voice voice_ = 0;
};

}  // namespace ed
