#pragma once
// What the drawing benchmarks stand on: a headless world with the headless platform attached and an
// empty "Canvas_scene" to put nodes on, frames stepped and drawn as the game does, and the
// painted rooms (opaque 1280×720 PNGs, the heaviest picture a level can have) they draw.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>

#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/Canvas.h"

class BenchScene {
 public:
  BenchScene() : world(headless()) {
    platform.attach(world);
    canvas = world.createNode("Canvas_scene");
    canvas->addComponent<ed::Canvas>();
  }
  ~BenchScene() { platform.detach(world); }
  BenchScene(const BenchScene&) = delete;
  BenchScene& operator=(const BenchScene&) = delete;

  void frame() {
    world.step(ed::HeadlessPlatform::kFrame);
    platform.drawNow(world);
  }

  // Writes a 1280×720 RGB PNG whose pixel (x, y) COLOUR fills in.
  static void paintRoom(const std::filesystem::path& file,
                        const std::function<void(int x, int y, Uint8* rgb)>& colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 24, SDL_PIXELFORMAT_RGB24);
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) colour(x, y, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 3);
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }

  ed::World world;
  ed::HeadlessPlatform platform;
  ed::Node* canvas = nullptr;

 private:
  static ed::WorldOptions headless() {
    ed::WorldOptions options;
    options.flags["headless"] = "1";
    return options;
  }
};
