#pragma once
// The headless platform (--headless, and every test that looks at pixels): the null platform's
// world (silent audio that knows each clip's length, input only from taps, a fixed 1/60 s a
// frame) with frames drawn by SDL's software renderer into a 1280×720 surface, for screenshots.
//
//   auto platform = ed::Platform::create("headless");   // or ed::HeadlessPlatform directly
//   platform->attach(world);
#include <memory>
#include <string>

#include "engine/platform/null/NullPlatform.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace ed {

class Renderer;

class HeadlessPlatform : public NullPlatform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;

  bool attach(World& world) override;
  void detach(World& world) override;
  // SDL's notices that a renderer lost its output are taken as the window takes them (tests push
  // them; the software renderer itself never loses anything), and nothing else of SDL's queue.
  bool pumpEvents(World& world) override;
  // Scripted runs draw only when a screenshot asks; free runs (--frames) draw every frame, a
  // frame whose pictures the workers are decoding held as in a window.
  void present(World& world) override;
  bool holding() const override { return holding_; }

  // Draws the world's current state into the surface now, every picture in it.
  void drawNow(World& world);
  bool savePng(World& world, const std::string& file);
  SDL_Surface* surface() const { return surface_; }
  Renderer* renderer() const { return renderer_.get(); }

 private:
  void presented();

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  long framesDrawn_ = 0;
  bool holding_ = false;
};

}  // namespace ed
