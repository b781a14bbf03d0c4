// Any bytes as a downloaded picture: the header reader that decides whether it is decoded, then
// the decoding itself (libpng straight into the drawing's format, or SDL_image for JPEG).
// Run: build/fuzz/fuzz_picture -max_total_time=30 fuzz/corpus/picture
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  ed::PictureDecoder::Decoded d =
      ed::PictureDecoder::decodeBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzzed picture");
  if (d.surface) SDL_FreeSurface(d.surface);
  return 0;
}
