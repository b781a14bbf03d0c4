// One frame of a room as the game shows it, drawn by SDL's software renderer at 1280×720: a
// full-screen room picture (a painted PNG, or the build's rendering of the shipped level-1 room), 30 nodes on top
// (item pictures, labels, buttons) and 10 tweens running. Goal: ≤ 4 ms CPU per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchScene.h"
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

}  // namespace

BENCHMARK_MAIN();
