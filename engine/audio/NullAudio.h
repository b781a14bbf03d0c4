#pragma once
// Silent sound output for headless runs and tests: a voice "plays" for exactly its clip's length
// in game time (looped voices until stopped), so everything that waits for a sound to end behaves
// as with real audio.
#include <map>
#include <string>

#include "engine/audio/AudioService.h"

namespace ed {

class World;

class NullAudio : public AudioService {
 public:
  explicit NullAudio(World& world) : world_(world) {}

  Voice play(const std::string& clip, bool loop, float volume) override;
  void stop(Voice voice) override { voices_.erase(voice); }
  void setVolume(Voice voice, float volume) override;
  bool isPlaying(Voice voice) const override;
  double clipLength(const std::string& clip) override;

  // Voices started and not yet forgotten (finished ones go as new ones start).
  size_t voiceCount() const { return voices_.size(); }


 private:
  struct Playing {
    double endsAt;
    bool loop;
    float volume;
  };
  World& world_;
  std::map<Voice, Playing> voices_;
  std::map<std::string, double> lengths_;
  Voice next_ = 1;
};

}  // namespace ed
