// libFuzzer target: any bytes given to the spreadsheet reader, under each table's row layout.
// Run: build/fuzz/fuzz_spreadsheet -max_total_time=30 assets/Data
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"
#include "game/content/GameTIshi.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"

// Runs the same bytes through five readers, each filling a fresh table, so no rows carry over
// between readers or inputs. Results are ignored: the fuzzer looks for crashes, not for right
// answers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A static initializer, so logging is switched off once, on the first input.
  static bool quiet = (ed::Log::setStderrEnabled(false), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  GameTIshi::Table tips;
  GameTIshi::readInto("fuzz", text, tips);
  otherInfo::Table texts;
  otherInfo::readInto("fuzz", text, texts);
  readTipData::Table hints;
  readTipData::readInto("fuzz", text, hints);
  talkInfos::Table talks;
  talkInfos::readInto("fuzz", text, talks);
  readItemData::Table items;
  readItemData::readInto("fuzz", text, items);
  return 0;
}
