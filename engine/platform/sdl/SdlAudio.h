#pragma once
// Sound through SDL2_mixer: short clips decoded once per resource path (OGG, WAV), each voice on
// a mixer channel of its own. A long clip (a music loop) is streamed from its file as the mixer's
// music instead, decoded as it plays: decoded whole, a minute of stereo is 10 MB. The mixer has
// one music stream, so a long clip started while another plays takes over from it (the game
// plays one music at a time). Opens the audio device when created; usable() is false when there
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
  static constexpr double kStreamedSeconds = 10;  // clips longer than this are streamed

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
  // The clip's length from its file's header, 0 when missing or unreadable.
  double headerLength(const std::string& clip);
  bool streamed(const std::string& clip) { return headerLength(clip) > kStreamedSeconds; }
  Voice playStreamed(const std::string& clip, bool loop, float volume);
  void stopMusic();

  bool open_ = false;
  int frequency_ = 44100;
  int channels_ = 2;
  Uint16 format_ = AUDIO_S16SYS;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: a clip that is missing or unreadable
  std::vector<Voice> voiceOnChannel_;
  std::map<std::string, double> lengths_;
  Mix_Music* music_ = nullptr;  // the streamed clip playing, if any
  Voice musicVoice_ = 0;
  Voice next_ = 1;
};

}  // namespace ed
