/*
 * Chooses a parser by the file's first four bytes and divides two header numbers to get seconds.
 * An unknown format or an unusable header gives nullopt, never a guessed length.
 */
#include "engine/audio/ClipLength.h"

#include <cstdint>

namespace ed {
namespace {

// Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, 44100. Nothing here checks the range,
// so callers must do it first.
uint64_t littleEndian(std::string_view b, size_t at, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
  return v;
}

}  // namespace

std::optional<double> ClipLength::of(std::string_view bytes) {
  if (bytes.substr(0, 4) == "RIFF") return wav(bytes);
  if (bytes.substr(0, 4) == "OggS") return ogg(bytes);
  return std::nullopt;
}

std::optional<double> ClipLength::wav(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  uint64_t byteRate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string_view id = b.substr(at, 4);
    uint64_t size = littleEndian(b, at + 4, 4);
    // The byte rate lies 8 bytes into the chunk's body, and must be read before the data chunk is
    // reached.
    if (id == "fmt " && at + 16 <= b.size()) byteRate = littleEndian(b, at + 16, 4);
    if (id == "data") {
      if (byteRate == 0) return std::nullopt;
      uint64_t available = b.size() - (at + 8);
      return double(size < available ? size : available) / double(byteRate);  // a cut-off file plays what it has
    }
    // Chunks are padded to even length: size 5 advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<double> ClipLength::ogg(std::string_view b) {
  // The first page carries the Vorbis identification header: "\x01vorbis", version, channels,
  // then the sample rate.
  size_t id = b.find("\x01vorbis");
  // The rate follows 7 signature bytes, 4 of version and 1 of channels, so it ends at id + 16.
  if (id == std::string_view::npos || id + 16 > b.size()) return std::nullopt;
  uint64_t rate = littleEndian(b, id + 12, 4);
  if (rate == 0) return std::nullopt;
  size_t last = b.rfind("OggS");
  if (last == std::string_view::npos || last + 14 > b.size()) return std::nullopt;
  uint64_t granule = littleEndian(b, last + 6, 8);
  if (granule == ~uint64_t(0)) return std::nullopt;
  return double(granule) / double(rate);
}

}  // namespace ed
