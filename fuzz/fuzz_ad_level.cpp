// Any bytes as the ad-level configuration (its first line: five integers).
// Run: build/fuzz/fuzz_ad_level -max_total_time=30 fuzz/corpus/ad_level
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "game/monetization/adShowLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  adShowLevel record;
  if (record.UpdateFromConfig(std::string_view(reinterpret_cast<const char*>(data), size))) (void)record.Joined();
  return 0;
}
