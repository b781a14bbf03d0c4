// Any bytes as the more-games list ("link|index|game id|…" lines).
// Run: build/fuzz/fuzz_more_games -max_total_time=30 fuzz/corpus/more_games
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "game/monetization/MoreGameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  auto games = MoreGameManager::gamesInList(std::string(reinterpret_cast<const char*>(data), size));
  (void)games;
  return 0;
}
