#pragma once
// The sound output a platform gives the world: world.service<ed::AudioService>(). Sound
// channels (AudioChannel components) play through it; game code rarely calls it directly.
// The SDL platform mixes through SDL2_mixer; the headless and null platforms play silence for exactly each
// clip's length in game time, so isPlaying answers the same in tests as in the window.
#include <string>

namespace ed {

class AudioService {
 public:
  using Voice = int;  // one playing clip; 0 is never a voice
  virtual ~AudioService() = default;

  // Starts the clip at resource path CLIP ("music/btnCommon"). A missing or unreadable clip
  // plays silence: answers 0 (logged once per clip).
  virtual Voice play(const std::string& clip, bool loop, float volume) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void setVolume(Voice voice, float volume) = 0;  // 0…1
  virtual bool isPlaying(Voice voice) const = 0;
  // Seconds, from the file's header; 0 for a missing or unreadable clip.
  virtual double clipLength(const std::string& clip) = 0;
};

}  // namespace ed
