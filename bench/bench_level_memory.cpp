// Peak resident memory of a headless game process that has drawn a full level's pictures: every
// picture the game ships (level 1's rooms and close-ups at full screen, items, puzzles, panels
// and UI at their own size), plus 20 painted full-screen rooms (opaque 1280×720 PNGs, the
// heaviest kind a level can have), shown a view at a time as a player walks through the level.
// Goal: ≤ 120 MB.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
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
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 24, SDL_PIXELFORMAT_RGB24);
  for (int room = 0; room < 20; ++room) {
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3;
        p[0] = Uint8(x + room * 13), p[1] = Uint8(y * 3 + room), p[2] = Uint8((x * y) >> 6);
      }
    IMG_SavePNG(s, (root / "painted" / ("room" + std::to_string(room) + ".png")).string().c_str());
  }
  SDL_FreeSurface(s);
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
  std::vector<View> views = everyPicture(root);
  ed::WorldOptions options;
  options.flags["headless"] = "1";
  ed::World world(options);
  ed::NullPlatform platform;
  platform.attach(world);
  ed::Node* canvas = world.createNode("Canvas_scene");
  canvas->addComponent<ed::Canvas>();
  size_t peakCache = 0;
  for (auto _ : state) {
    // One view per frame, each with a few pictures on it, as a walk through the level shows them.
    for (size_t first = 0; first < views.size(); first += 4) {
      ed::Node* panel = world.createNode("panel", canvas);
      panel->rect.size = {1280, 720};
      for (size_t i = first; i < std::min(views.size(), first + 4); ++i) {
        ed::Node* n = world.createNode(views[i].sprite, panel);
        auto* image = n->addComponent<ed::Image>();
        image->setSprite(views[i].sprite);
        if (views[i].fullScreen) n->rect.size = {1280, 720};
        else image->setNativeSize();
      }
      world.step(ed::NullPlatform::kFrame);
      platform.drawNow(world);
      peakCache = std::max(peakCache, platform.renderer()->pictures().bytesInUse());
      world.destroyImmediate(panel);
    }
  }
  state.counters["pictures"] = double(views.size());
  state.counters["peak_rss_MB"] = peakResidentMb();
  state.counters["peak_texture_cache_MB"] = double(peakCache) / (1 << 20);
  platform.detach(world);
  fs::remove_all(root);
}
BENCHMARK(BM_FullLevelPictures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
