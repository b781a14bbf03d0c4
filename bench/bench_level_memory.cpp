// Peak resident memory of a headless game process that has drawn a full level's pictures: every
// picture the game ships (level 1's rooms and close-ups at full screen, items, puzzles, panels
// and UI at their own size), plus 20 painted full-screen rooms (opaque 1280×720 PNGs, the
// heaviest kind a level can have), shown a view at a time as a player walks through the level.
// Goal: ≤ 120 MB.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchScene.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace {

namespace fs = std::filesystem;

double peakResidentMb() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return 0;
}

// A copy of the shipped assets with the painted rooms added under "painted/".
fs::path prepareAssets() {
  const char* shipped = std::getenv("ED_ASSETS");
  fs::path root = fs::temp_directory_path() / "ed-bench-memory";
  fs::remove_all(root);
  fs::copy(shipped ? shipped : ED_ASSETS_DIR, root, fs::copy_options::recursive);
  fs::create_directories(root / "painted");
  for (int room = 0; room < 20; ++room)
    BenchScene::paintRoom(root / "painted" / ("room" + std::to_string(room) + ".png"), [room](int x, int y, Uint8* p) {
      p[0] = Uint8(x + room * 13), p[1] = Uint8(y * 3 + room), p[2] = Uint8((x * y) >> 6);
    });
  return root;
}

struct View {
  std::string sprite;
  bool fullScreen;
};

std::vector<View> everyPicture(const fs::path& root) {
  std::vector<View> views;
  for (auto& e : fs::recursive_directory_iterator(root)) {
    std::string ext = e.path().extension().string();
    if (ext != ".png" && ext != ".svg") continue;
    std::string path = fs::relative(e.path(), root).replace_extension().string();
    bool room = path.rfind("painted/", 0) == 0 || path.rfind("game1/", 0) == 0;
    views.push_back({path, room});
  }
  return views;
}

void BM_FullLevelPictures(benchmark::State& state) {
  fs::path root = prepareAssets();
  ed::Resources::setRoot(root.string());
  ed::Resources::setRenderedRoot(ED_PICTURES_DIR);  // the copies' SVGs are the shipped ones
  std::vector<View> views = everyPicture(root);
  BenchScene scene;
  size_t peakCache = 0;
  for (auto _ : state) {
    // One view per frame, each with a few pictures on it, as a walk through the level shows them.
    for (size_t first = 0; first < views.size(); first += 4) {
      ed::Node* panel = scene.world.createNode("panel", scene.canvas);
      panel->rect.size = {1280, 720};
      for (size_t i = first; i < std::min(views.size(), first + 4); ++i) {
        ed::Node* n = scene.world.createNode(views[i].sprite, panel);
        auto* image = n->addComponent<ed::Image>();
        image->setSprite(views[i].sprite);
        if (views[i].fullScreen) n->rect.size = {1280, 720};
        else image->setNativeSize();
      }
      scene.frame();
      peakCache = std::max(peakCache, scene.platform.renderer()->pictures().bytesInUse());
      scene.world.destroyImmediate(panel);
    }
  }
  state.counters["pictures"] = double(views.size());
  state.counters["peak_rss_MB"] = peakResidentMb();
  state.counters["peak_texture_cache_MB"] = double(peakCache) / (1 << 20);
  fs::remove_all(root);
}
BENCHMARK(BM_FullLevelPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
