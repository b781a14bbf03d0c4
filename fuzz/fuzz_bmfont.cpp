// libFuzzer target: any bytes given to the BMFont text reader.
// Run: build/fuzz/fuzz_bmfont -max_total_time=30 assets/fonts
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"
#include "game/content/BMFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  BMFont font;
  if (font.parse("fuzz", std::string_view(reinterpret_cast<const char*>(data), size)))
    for (const BMFont::Glyph& g : font.glyphs) (void)font.glyph(g.id);
  return 0;
}
