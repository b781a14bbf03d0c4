// Any bytes through the UTF-8 decoder, and the round trip of what it decoded.
// Run: build/fuzz/fuzz_utf8 -max_total_time=30 fuzz/corpus/utf8
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<char32_t> cps = ed::Utf8::decode(bytes);
  std::string again = ed::Utf8::encode(cps);
  if (!ed::Utf8::valid(again)) __builtin_trap();  // what it writes must read back
  if (ed::Utf8::valid(bytes) && again != bytes) __builtin_trap();
  std::string clean = ed::Utf8::sanitized(bytes);
  if (!ed::Utf8::valid(clean)) __builtin_trap();
  while (!clean.empty()) ed::Utf8::popBack(clean);
  return 0;
}
