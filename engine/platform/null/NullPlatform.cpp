#include "engine/platform/null/NullPlatform.h"

#include <SDL_image.h>


#include "engine/audio/NullAudio.h"
#include "engine/core/ScreenshotService.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/platform/null/WorldServices.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace ed {
namespace {

class SurfaceScreenshots : public ScreenshotService {
 public:
  SurfaceScreenshots(NullPlatform& platform, World& world) : platform_(platform), world_(world) {}
  bool screenshot(const std::string& file) override { return platform_.savePng(world_, file); }

 private:
  NullPlatform& platform_;
  World& world_;
};

const bool registered = [] {
  Platform::registerFactory("null", [] { return std::make_unique<NullPlatform>(); });
  return true;
}();

}  // namespace

NullPlatform::NullPlatform() {
  int w = int(Canvas::kReferenceWidth), h = int(Canvas::kReferenceHeight);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdlRenderer_) Log::error(std::string("headless: no software renderer: ") + SDL_GetError());
}

NullPlatform::~NullPlatform() {
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool NullPlatform::attach(World& world) {
  WorldServices::install(world, int(Canvas::kReferenceWidth), int(Canvas::kReferenceHeight));
  // Nothing opens a browser in a headless run: the address is logged instead.
  world.service<Device>()->setUrlOpener([](const std::string& url) {
    Log::info("Device: would open " + url);
    return true;
  });
  world.setService<AudioService>(std::make_shared<NullAudio>(world));
  if (sdlRenderer_ && !renderer_) renderer_ = std::make_unique<Renderer>(sdlRenderer_, WorldServices::fontSetting(world), WorldServices::fontFamily(world));
  if (renderer_) world.setService<ScreenshotService>(std::make_shared<SurfaceScreenshots>(*this, world));
  return true;
}

void NullPlatform::detach(World& world) { WorldServices::remove(world); }

bool NullPlatform::pumpEvents(World& world) {
  auto* device = world.service<Device>();
  return !(device && device->quitRequested());
}

void NullPlatform::present(World& world) {
  if (world.options().flag("script") != "1" || world.options().flag("every-frame") == "1") drawNow(world);
}

void NullPlatform::drawNow(World& world) {
  if (!renderer_) return;
  renderer_->prepare(world);
  renderer_->draw(Renderer::letterbox(surface_->w, surface_->h));
  SDL_RenderPresent(sdlRenderer_);
  if (++framesDrawn_ == 1) Log::info("headless: first frame drawn");
}

bool NullPlatform::savePng(World& world, const std::string& file) {
  drawNow(world);
  if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
  Log::error("screenshot: cannot write " + file + ": " + IMG_GetError());
  return false;
}

}  // namespace ed
