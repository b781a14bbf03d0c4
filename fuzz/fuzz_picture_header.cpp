// Any bytes as a downloaded picture: the header reader that decides whether it is decoded.
// Run: build/fuzz/fuzz_picture_header -max_total_time=30 fuzz/corpus/picture_header
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/PictureHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  auto announced = ed::PictureHeader::size(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)announced;
  return 0;
}
