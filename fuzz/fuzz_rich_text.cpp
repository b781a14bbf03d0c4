// Any bytes as a label's rich text (<b>, <i>, <color=…>, <size=N>).
// Run: build/fuzz/fuzz_rich_text -max_total_time=30 fuzz/corpus/rich_text
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  auto runs = ed::RichText::parse(std::string(reinterpret_cast<const char*>(data), size), true);
  (void)runs;
  return 0;
}
