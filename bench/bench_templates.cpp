// Instantiating a 60-node template against parsing the same JSON alone.
#include <benchmark/benchmark.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"

namespace {

// Gives the template one field of each sort it fills in: a number, a string and a reference to
// another node, written in the JSON as a relative path.
class BenchHotspot : public ed::Component {
  ED_COMPONENT(BenchHotspot)
 public:
  int target = 0;
  std::string panel;
  ed::Ref<ed::Node> link;
  static void describe(ed::ClassBuilder<BenchHotspot>& c) {
    c.field("target", &BenchHotspot::target).field("panel", &BenchHotspot::panel).field("link", &BenchHotspot::link);
  }
};
ED_REGISTER(BenchHotspot, "");

// The root and its 59 children make 60 nodes. Child 3, for example, is "btn_3" at x = 30, and its
// link climbs to the root and down to "btn_0"; btn_0's own link leads back to itself.
std::string sixtyNodeTemplate() {
  std::string s = R"({"name": "scene1", "rect": {"size": [1280, 720]}, "children": [)";
  for (int i = 0; i < 59; ++i) {
    if (i) s += ",";
    s += R"({"name": "btn_)" + std::to_string(i) + R"(", "rect": {"pos": [)" + std::to_string(i * 10) +
         R"(, 40], "size": [120, 90]}, "components": [{"type": "BenchHotspot", "target": )" + std::to_string(i) +
         R"(, "panel": "scene2", "link": "../btn_0"}]})";
  }
  return s + "]}";
}

void BM_ParseJson(benchmark::State& state) {
  // Built before the loop, so only parsing is timed.
  std::string text = sixtyNodeTemplate();
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(ed::Json::parse(text, &error));
  }
}
BENCHMARK(BM_ParseJson);

// Parse + build + resolve + attach + destroy: what opening a fresh panel costs.
void BM_InstantiateTemplate(benchmark::State& state) {
  ed::Log::setStderrEnabled(false);
  ed::World world{ed::WorldOptions{}};
  std::string text = sixtyNodeTemplate();
  for (auto _ : state) {
    std::string error;
    ed::Json doc = ed::Json::parse(text, &error);
    ed::Node* n = ed::TemplateLoader::instantiate(doc, "bench", nullptr);
    // Destruction is off the clock but still happens on each pass, so panels don't pile up in the
    // world.
    state.PauseTiming();
    world.destroyImmediate(n);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate);

}  // namespace

BENCHMARK_MAIN();
