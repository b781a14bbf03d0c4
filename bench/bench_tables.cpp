// The five shipped spreadsheets: reading them through the game's tables against tinyxml2 alone
// parsing the same texts, in one run. Goals: all five read in at most 5 ms together, and at
// most 1.5 times what tinyxml2 alone needs. The "ratio" and "tables_ms" counters show both.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/content/GameTIshi.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"

namespace {

std::string assetsDir() {
  if (const char* dir = std::getenv("ED_ASSETS")) return dir;
#ifdef ED_ASSETS_DIR
  return ED_ASSETS_DIR;
#else
  return "assets";
#endif
}

struct Texts {
  std::string tip, other, hint, talk, item;
  size_t bytes() const { return tip.size() + other.size() + hint.size() + talk.size() + item.size(); }
};

std::string readFile(const std::string& name) {
  std::ifstream in(assetsDir() + "/Data/" + name + ".xml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const Texts& shipped() {
  static const Texts texts{readFile("GameTip"), readFile("OtherInfo"), readFile("config"), readFile("talkInfo"),
                           readFile("itemPro")};
  return texts;
}

void readAllTables(const Texts& t) {
  GameTIshi::Table tips;
  GameTIshi::readInto("Data/GameTip", t.tip, tips);
  otherInfo::Table others;
  otherInfo::readInto("Data/OtherInfo", t.other, others);
  readTipData::Table hints;
  readTipData::readInto("Data/config", t.hint, hints);
  talkInfos::Table talks;
  talkInfos::readInto("Data/talkInfo", t.talk, talks);
  readItemData::Table items;
  readItemData::readInto("Data/itemPro", t.item, items);
  benchmark::DoNotOptimize(tips.size() + others.size() + hints.size() + talks.size() + items.size());
}

void parseAllWithTinyxml2(const Texts& t) {
  for (const std::string* text : {&t.tip, &t.other, &t.hint, &t.talk, &t.item}) {
    tinyxml2::XMLDocument doc;
    doc.Parse(text->data(), text->size());
    benchmark::DoNotOptimize(doc.FirstChild());
  }
}

double seconds(auto&& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both measurements alternate inside one loop so that they see the same machine state.
void BM_FiveTablesAgainstTinyxml2(benchmark::State& state) {
  ed::Log::setStderrEnabled(false);  // the game-tip table logs its texts while it reads them
  const Texts& texts = shipped();
  if (texts.bytes() == 0) {
    state.SkipWithError("the shipped tables were not found; set ED_ASSETS");
    return;
  }
  double tables = 0, xml = 0;
  for (auto _ : state) {
    tables += seconds([&] { readAllTables(texts); });
    xml += seconds([&] { parseAllWithTinyxml2(texts); });
  }
  double n = double(state.iterations());
  state.counters["tables_ms"] = tables / n * 1e3;
  state.counters["tinyxml2_ms"] = xml / n * 1e3;
  state.counters["ratio"] = tables / xml;
  state.counters["bytes"] = double(texts.bytes());
  state.SetBytesProcessed(int64_t(texts.bytes()) * state.iterations());
}
BENCHMARK(BM_FiveTablesAgainstTinyxml2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The whole first read as the game does it: from the resource files into the static tables.
void BM_FiveTablesFromResources(benchmark::State& state) {
  ed::Log::setStderrEnabled(false);
  ed::Resources::setRoot(assetsDir());
  size_t texts = 0;
  for (auto _ : state) {
    GameTIshi::langhuageDire.clear();
    otherInfo::langhuageDire.clear();
    readTipData::langhuageDire.clear();
    talkInfos::langhuageDire.clear();
    readItemData::langhuageDire.clear();
    GameTIshi::newRead();
    otherInfo::newRead();
    readTipData::newRead();
    talkInfos::newRead();
    readItemData::newRead();
    texts = otherInfo::langhuageDire.size() + talkInfos::langhuageDire.size() + readItemData::langhuageDire.size();
  }
  if (texts == 0) state.SkipWithError("the shipped tables were not found; set ED_ASSETS");
}
BENCHMARK(BM_FiveTablesFromResources)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
