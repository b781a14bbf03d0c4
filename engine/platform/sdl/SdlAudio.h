#pragma once
// Sound through SDL2_mixer: clips decoded once per resource path (OGG, WAV), each voice on a
// mixer channel of its own. Opens the audio device when created; usable() is false when there
// is none (no sound card, a server without audio), and the platform then plays silently.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioService.h"

namespace ed {

class SdlAudio : public AudioService {
 public:
  static constexpr int kChannels = 32;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool usable() const { return open_; }

  Voice play(const std::string& clip, bool loop, float volume) override;
  void stop(Voice voice) override;
  void setVolume(Voice voice, float volume) override;
  bool isPlaying(Voice voice) const override;
  double clipLength(const std::string& clip) override;

 private:
  Mix_Chunk* chunk(const std::string& clip);
  int channelOf(Voice voice) const;

  bool open_ = false;
  int frequency_ = 44100;
  int channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: a clip that is missing or unreadable
  std::vector<Voice> voiceOnChannel_;
  Voice next_ = 1;
};

}  // namespace ed
