// Any bytes as the game-info document ("getgameinfo.php"'s answer, a small JSON object).
// Run: build/fuzz/fuzz_game_info -max_total_time=30 fuzz/corpus/game_info
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/cofigInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  cofigInfo info = cofigInfo::CreateFromJSON(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)info;
  return 0;
}
