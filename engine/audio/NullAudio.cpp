/*
 * Simulates playback by comparing end times with the world's clock, without producing sound.
 * play() needs clipLength() for the end time, and isPlaying() both answers callers and decides
 * which voices play() drops.
 */
#include "engine/audio/NullAudio.h"

#include <iterator>

#include "engine/audio/ClipLength.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace ed {

double NullAudio::clipLength(const std::string& clip) {
  if (auto it = lengths_.find(clip); it != lengths_.end()) return it->second;
  double seconds = 0;
  if (auto file = Resources::resolve(clip, ResourceKind::Sound)) {
    auto bytes = Resources::readFile(*file);
    auto length = bytes ? ClipLength::of(*bytes) : std::nullopt;
    if (length) seconds = *length;
    else Log::warning("sound clip has no readable length: " + *file);
  }
  // Failures are stored as 0 too, so a bad clip is looked up and warned about only once.
  lengths_[clip] = seconds;
  return seconds;
}

AudioService::Voice NullAudio::play(const std::string& clip, bool loop, float volume) {
  double length = clipLength(clip);
  if (length <= 0) return 0;  // silence: nothing plays
  // Finished voices are forgotten as new ones start, so a long session keeps a short table.
  for (auto it = voices_.begin(); it != voices_.end();) it = isPlaying(it->first) ? std::next(it) : voices_.erase(it);
  Voice v = next_++;
  // A 2.5 s clip started at 10 ends at 12.5, and at exactly 12.5 it no longer plays.
  voices_[v] = {world_.time().now() + length, loop, volume};
  return v;
}

void NullAudio::setVolume(Voice voice, float volume) {
  // A voice already stopped or forgotten is ignored.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool NullAudio::isPlaying(Voice voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && (it->second.loop || world_.time().now() < it->second.endsAt);
}

}  // namespace ed
