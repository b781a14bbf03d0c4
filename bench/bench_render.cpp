// One frame of a room as the game shows it, drawn by SDL's software renderer at 1280×720: a
// full-screen room picture (a painted PNG, or the build's rendering of the shipped level-1 room), 30 nodes on top
// (item pictures, labels, buttons) and 10 tweens running. Goal: ≤ 4 ms CPU per frame.
// And the blends a whole frame is made of, alone, by SDL's loops (ours:0) and by our own on the
// canvas (ours:1): a pop-up's mask over the whole canvas, and a room-sized picture with alpha
// copied one texel to a pixel, as it is and faded (modulated: its alpha halved).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "bench/BenchScene.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

namespace fs = std::filesystem;

// A temporary assets folder: copies of the shipped level-1 and item pictures, and a painted
// room (an opaque PNG, as painted rooms are).
std::string prepareAssets() {
  const char* shipped = std::getenv("ED_ASSETS");
  fs::path from = shipped ? shipped : ED_ASSETS_DIR;
  fs::path root = fs::temp_directory_path() / "ed-bench-render";
  fs::create_directories(root / "bench");
  for (const char* dir : {"game1", "item"})
    fs::copy(from / dir, root / dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::path painting = root / "bench" / "room.png";
  if (!fs::exists(painting)) {
    BenchScene::paintRoom(painting, [](int x, int y, Uint8* p) {
      p[0] = Uint8(x * 255 / 1280), p[1] = Uint8(y * 255 / 720), p[2] = Uint8((x ^ y) & 0xFF);
    });
  }
  return root.string();
}

void roomFrames(benchmark::State& state, const char* roomPicture) {
  ed::Resources::setRoot(prepareAssets());
  ed::Resources::setRenderedRoot(ED_PICTURES_DIR);  // the copies' SVGs are the shipped ones
  BenchScene scene;
  ed::World& world = scene.world;
  ed::Node* room = world.createNode("room", scene.canvas);
  room->rect.size = {1280, 720};
  room->addComponent<ed::Image>()->setSprite(roomPicture);
  const char* items[] = {"item/L1_key", "item/L1_fuse", "item/default", "game1/arrow_back", "game1/arrow_right"};
  for (int i = 0; i < 10; ++i) {  // pictures, ten of them moving
    ed::Node* n = world.createNode("item" + std::to_string(i), room);
    n->rect.position = {-500 + 100.0f * i, -250};
    n->rect.size = {90, 90};
    n->addComponent<ed::Image>()->setSprite(items[i % 5]);
    world.tweens().move(n, {500 - 100.0f * i, 250}, 1e6f);
  }
  for (int i = 0; i < 10; ++i) {  // labels
    ed::Node* n = world.createNode("label" + std::to_string(i), room);
    n->rect.position = {-400, 300 - 40.0f * i};
    n->rect.size = {400, 36};
    auto* t = n->addComponent<ed::Text>();
    t->text = i % 2 ? "找到钥匙，打开下一扇门" : "Find the key to open the next door";
    t->fontSize = 24;
  }
  for (int i = 0; i < 10; ++i) {  // buttons with a tinted panel
    ed::Node* n = world.createNode("button" + std::to_string(i), room);
    n->rect.position = {450, 300 - 60.0f * i};
    n->rect.size = {160, 50};
    n->addComponent<ed::Image>()->color = {0.2f, 0.4f, 0.8f, 0.85f};
    n->addComponent<ed::Button>();
  }
  scene.frame();  // pictures and texts decoded once, as after a panel's first frame
  for (auto _ : state) {
    scene.frame();
  }
  state.counters["tweens"] = double(world.tweens().activeCount());
}

void BM_RoomFramePaintedPng(benchmark::State& state) { roomFrames(state, "bench/room"); }
void BM_RoomFrameShippedSvg(benchmark::State& state) { roomFrames(state, "game1/scene1_bg"); }
BENCHMARK(BM_RoomFramePaintedPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomFrameShippedSvg)->Unit(benchmark::kMillisecond);

// The headless canvas: a software renderer on a 1280×720 ARGB8888 surface of random pixels.
struct BlendCanvas {
  BlendCanvas() : surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888)) {
    std::mt19937 random(1);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int i = 0; i < 1280 * 720; ++i) pixels[i] = random();
    sdl = SDL_CreateSoftwareRenderer(surface);
    canvas = std::make_unique<ed::SoftwareCanvas>(sdl);
    canvas->drawInto([s = surface] { return s; });
  }
  ~BlendCanvas() {
    canvas.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::unique_ptr<ed::SoftwareCanvas> canvas;
};

void BM_MaskFill(benchmark::State& state) {
  BlendCanvas c;
  SDL_FRect all{0, 0, 1280, 720};
  SDL_Color mask{0, 0, 0, 153};
  for (auto _ : state) {
    if (!state.range(0) || !c.canvas->blendFill(all, mask)) {
      SDL_SetRenderDrawBlendMode(c.sdl, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(c.sdl, mask.r, mask.g, mask.b, mask.a);
      SDL_RenderFillRectF(c.sdl, &all);
    }
    SDL_RenderFlush(c.sdl);
  }
}
// A shipped room-sized picture with alpha, the build's rendering at 1280×720, copied whole.
void BM_AlphaCopy(benchmark::State& state, const char* picture) {
  BlendCanvas c;
  bool ours = state.range(0), faded = state.range(1);
  SDL_Surface* decoded = IMG_Load((fs::path(ED_PICTURES_DIR) / picture).string().c_str());
  SDL_Surface* pixels = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (decoded) SDL_FreeSurface(decoded);
  if (!pixels || pixels->w != 1280 || pixels->h != 720) {
    state.SkipWithError("no room-sized picture");
    if (pixels) SDL_FreeSurface(pixels);
    return;
  }
  SDL_Texture* texture = ours ? ed::SoftwareCanvas::textureOf(c.sdl, pixels) : SDL_CreateTextureFromSurface(c.sdl, pixels);
  SDL_FreeSurface(pixels);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture, faded ? 128 : 255);
  SDL_FRect all{0, 0, 1280, 720};
  for (auto _ : state) {
    if (!ours || !c.canvas->blendCopy(texture, nullptr, all)) SDL_RenderCopyF(c.sdl, texture, nullptr, &all);
    SDL_RenderFlush(c.sdl);
  }
  SDL_DestroyTexture(texture);
}
// A close-up's background (mostly opaque, its frame's edges soft) and a room's light (mostly
// between transparent and opaque).
BENCHMARK_CAPTURE(BM_AlphaCopy, closeUp, "game1/s1_guizi1_bg.png")
    ->ArgNames({"ours", "faded"})->ArgsProduct({{0, 1}, {0, 1}})->Repetitions(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AlphaCopy, light, "game2/scene1_light.png")
    ->ArgNames({"ours", "faded"})->ArgsProduct({{0, 1}, {0, 1}})->Repetitions(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskFill)->ArgName("ours")->Arg(0)->Arg(1)->Repetitions(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
