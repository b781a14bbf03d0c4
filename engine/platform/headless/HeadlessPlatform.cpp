/*
 * Draws a world into an in-memory surface with SDL's software renderer and saves it as PNG.
 * attach() adds the null platform's services, then creates the renderer once and offers
 * screenshots through it. present() is the per-frame path and may hold a frame back, while
 * drawNow(), used by savePng(), always draws if there is a renderer. Without a renderer attach()
 * still succeeds, but the world gets no screenshot service.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/ScreenshotService.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/headless/WorldFont.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace ed {
namespace {

class SurfaceScreenshots : public ScreenshotService {
 public:
  SurfaceScreenshots(HeadlessPlatform& platform, World& world) : platform_(platform), world_(world) {}
  bool screenshot(const std::string& file) override { return platform_.savePng(world_, file); }

 private:
  HeadlessPlatform& platform_;
  World& world_;
};

// Runs at static initialisation, which is what makes "headless" known to Platform by name.
const bool registered = [] {
  Platform::registerFactory("headless", [] { return std::make_unique<HeadlessPlatform>(); });
  return true;
}();

}  // namespace

HeadlessPlatform::HeadlessPlatform() {
  int w = int(Canvas::kReferenceWidth), h = int(Canvas::kReferenceHeight);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) Log::error(std::string("headless: no software renderer: ") + SDL_GetError());
}

HeadlessPlatform::~HeadlessPlatform() {
  // Torn down from user to used: Renderer works on the SDL renderer, which draws into the surface.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessPlatform::attach(World& world) {
  // Comes first because it installs the Device, whose language WorldFont::family reads below.
  NullPlatform::attach(world);
  if (sdlRenderer_ && !renderer_) {
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, WorldFont::setting(world), WorldFont::family(world));
    renderer_->drawInto([this] { return surface_; });
  }
  if (renderer_) world.setService<ScreenshotService>(std::make_shared<SurfaceScreenshots>(*this, world));
  // The empty deleter leaves ownership with renderer_; the world only borrows the object, and
  // detach() takes it back.
  if (renderer_) world.setService<PicturesAhead>(std::shared_ptr<PicturesAhead>(&renderer_->pictures(), [](PicturesAhead*) {}));
  return true;
}

void HeadlessPlatform::detach(World& world) {
  world.setService<PicturesAhead>(nullptr);
  NullPlatform::detach(world);
}

bool HeadlessPlatform::pumpEvents(World& world) {
  SDL_Event e;
  // Takes just the event types in this range off the queue and leaves the others there.
  while (renderer_ && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET) == 1)
    renderer_->outputLost(e);
  return NullPlatform::pumpEvents(world);
}

void HeadlessPlatform::present(World& world) {
  // With script "1" nothing is drawn here unless every-frame is also "1"; without script "1" each
  // call goes on to the renderer.
  if (!renderer_ || (world.options().flag("script") == "1" && world.options().flag("every-frame") != "1")) return;
  renderer_->prepare(world);
  holding_ = !renderer_->drawUnlessHeld(Renderer::letterbox(surface_->w, surface_->h));
  if (!holding_) presented();
}

void HeadlessPlatform::drawNow(World& world) {
  if (!renderer_) return;
  renderer_->prepare(world);
  renderer_->draw(Renderer::letterbox(surface_->w, surface_->h));
  holding_ = false;
  presented();
}

void HeadlessPlatform::presented() {
  SDL_RenderPresent(sdlRenderer_);
  if (++framesDrawn_ == 1) Log::info("headless: first frame drawn");
}

bool HeadlessPlatform::savePng(World& world, const std::string& file) {
  // Scripted runs may have skipped present(), so the surface is brought up to date before it is
  // written.
  drawNow(world);
  if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
  Log::error("screenshot: cannot write " + file + ": " + IMG_GetError());
  return false;
}

}  // namespace ed
