#pragma once
// How long a sound file plays, read from its headers without decoding it: WAV (the data chunk's
// size and the format's byte rate) and Ogg Vorbis (the last page's granule position and the
// identification header's sample rate).
#include <optional>
#include <string_view>

namespace ed {

class ClipLength {
 public:
  static std::optional<double> of(std::string_view bytes);
  static std::optional<double> wav(std::string_view bytes);
  static std::optional<double> ogg(std::string_view bytes);
};

}  // namespace ed
