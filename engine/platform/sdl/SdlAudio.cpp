/*
 * Plays a clip in one of two ways, chosen by the length its header gives: decoded whole onto a
 * mixer channel, or streamed as the mixer's music. Both ways draw voice numbers from one counter
 * starting at 1, so 0 can mean that nothing plays. Later calls find a voice by comparing its
 * number with the music's and with those noted per channel.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/ClipLength.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace ed {

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("audio: no audio device, playing silently: ") + SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::warning(std::string("audio: cannot open the mixer, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device may settle on other values than those asked for, and clipLength() needs the real
  // ones.
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(kChannels);
  voiceOnChannel_.assign(kChannels, 0);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Sounds are halted and freed while the mixer is still open, since closing it ends what they
  // depend on.
  stopMusic();
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (auto file = Resources::resolve(clip, ResourceKind::Sound)) {
    c = Mix_LoadWAV(file->c_str());
    if (!c) Log::warning("audio: cannot decode " + *file + ": " + Mix_GetError());
  }
  // A null is kept too, so a bad clip is looked up and warned about once.
  chunks_[clip] = c;
  return c;
}

double SdlAudio::headerLength(const std::string& clip) {
  if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
  // A length of 0 is below the streaming limit, so play() sends such a clip to chunk().
  double length = 0;
  if (auto file = Resources::resolve(clip, ResourceKind::Sound, true))  // chunk() says it is missing
    if (auto bytes = Resources::readFile(*file)) length = ClipLength::of(*bytes).value_or(0);
  return lengths_[clip] = length;
}

AudioService::Voice SdlAudio::playStreamed(const std::string& clip, bool loop, float volume) {
  // The old music must be freed before music_ is overwritten.
  stopMusic();
  auto file = Resources::resolve(clip, ResourceKind::Sound);
  music_ = file ? Mix_LoadMUS(file->c_str()) : nullptr;
  if (!music_) {
    Log::warning("audio: cannot stream " + file.value_or(clip) + ": " + Mix_GetError());
    return 0;
  }
  Mix_VolumeMusic(int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
    Log::warning("audio: cannot play " + *file + ": " + Mix_GetError());
    stopMusic();
    return 0;
  }
  return musicVoice_ = next_++;
}

void SdlAudio::stopMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
  musicVoice_ = 0;
}

AudioService::Voice SdlAudio::play(const std::string& clip, bool loop, float volume) {
  if (!open_) return 0;
  if (streamed(clip)) {
    if (Voice v = playStreamed(clip, loop, volume)) return v;
    lengths_[clip] = 0;  // a clip that cannot be streamed is decoded whole from now on
  }
  Mix_Chunk* c = chunk(clip);
  if (!c) return 0;
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: this one is dropped
  // A channel keeps the volume of its previous sound, so each play sets it: 0.5 becomes 64 of 128.
  Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Voice v = next_++;
  // Overwriting the number retires the channel's earlier voice: a late stop() for it finds nothing
  // and cannot cut this sound.
  voiceOnChannel_[channel] = v;
  return v;
}

int SdlAudio::channelOf(Voice voice) const {
  // Unused channels hold 0, which the search would otherwise match.
  if (!voice) return -1;
  auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
  return it == voiceOnChannel_.end() ? -1 : int(it - voiceOnChannel_.begin());
}

void SdlAudio::stop(Voice voice) {
  if (voice && voice == musicVoice_) return stopMusic();
  int channel = channelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  voiceOnChannel_[channel] = 0;
}

void SdlAudio::setVolume(Voice voice, float volume) {
  if (voice && voice == musicVoice_) Mix_VolumeMusic(int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  int channel = channelOf(voice);
  if (channel >= 0) Mix_Volume(channel, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool SdlAudio::isPlaying(Voice voice) const {
  if (voice && voice == musicVoice_) return Mix_PlayingMusic() != 0;
  int channel = channelOf(voice);
  // A sound that ends by itself leaves its number behind, so the mixer is asked as well.
  return channel >= 0 && Mix_Playing(channel);
}

double SdlAudio::clipLength(const std::string& clip) {
  if (open_ && streamed(clip)) return headerLength(clip);
  Mix_Chunk* c = open_ ? chunk(clip) : nullptr;
  if (!c) return 0;
  int bytesPerFrame = (SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
  // In 16-bit stereo a frame is 4 bytes: 1,764,000 bytes are 441,000 frames, 10 seconds at 44100
  // Hz.
  return bytesPerFrame > 0 && frequency_ > 0 ? double(c->alen) / bytesPerFrame / frequency_ : 0;
}

}  // namespace ed
