#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/audio/NullAudio.h"
#include "engine/core/ScreenshotService.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/headless/WorldFont.h"
#include "engine/platform/null/WorldServices.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectGeometry.h"

namespace ed {
namespace {

// SDL hands the address to the desktop's opener as one argument of a new process, no shell.
bool openInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::error("Device: could not open " + url + ": " + SDL_GetError());
  return false;
}

// Whether the GPU renderer is Mesa drawing in software (llvmpipe, softpipe, swrast: a machine or
// virtual display without a GPU, Xvfb). Such a renderer pushes every present through a shader
// compiled for the processor and its threads, the whole frame each time; SDL's own software
// renderer copies only what was drawn, so a frame where one label changed stays a small one.
bool gpuDrawsInSoftware(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
  (void)renderer;
  return false;  // WebGL names no driver worth asking
#else
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  GetString getString = nullptr;
  if (void* address = SDL_GL_GetProcAddress("glGetString")) std::memcpy(&getString, &address, sizeof getString);
  const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER, of the renderer's context
  if (!name) return false;
  std::string_view gl(reinterpret_cast<const char*>(name));
  for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (gl.find(software) != std::string_view::npos) return true;
  return false;
#endif
}

enum PointerAction { kDown, kMove, kUp };

class WindowScreenshots : public ScreenshotService {
 public:
  WindowScreenshots(SdlPlatform& platform, World& world) : platform_(platform), world_(world) {}
  bool screenshot(const std::string& file) override { return platform_.screenshot(world_, file); }

 private:
  SdlPlatform& platform_;
  World& world_;
};

const bool registered = [] {
  Platform::registerFactory("sdl", []() -> std::unique_ptr<Platform> {
    auto p = std::make_unique<SdlPlatform>();
    if (!p->usable()) return nullptr;
    return p;
  });
  return true;
}();

}  // namespace

SdlPlatform::SdlPlatform() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(std::string("window: SDL video does not start: ") + SDL_GetError());
    return;
  }
  window_ = SDL_CreateWindow("Eight Doors", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(Canvas::kReferenceWidth),
                             int(Canvas::kReferenceHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::error(std::string("window: cannot open a window: ") + SDL_GetError());
    return;
  }
  // A renderer named in SDL_RENDER_DRIVER is taken as it is (a measurement may want the GL driver).
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  bool rendererNamed = named && *named;
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdlRenderer_) {
    Log::warning(std::string("window: no GPU renderer, drawing in software: ") + SDL_GetError());
  } else if (!rendererNamed && gpuDrawsInSoftware(sdlRenderer_)) {
    Log::info("window: the GPU renderer draws in software; SDL's own software renderer costs less");
    SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
  }
  if (!sdlRenderer_) {
    // The window's own pixels straight to the screen, not through a GL texture again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdlRenderer_) {
    Log::error(std::string("window: no renderer at all: ") + SDL_GetError());
    return;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) Log::info(std::string("window: renderer ") + info.name);
  SDL_StopTextInput();  // SDL starts with text input on; only a focused input field wants it
  audio_ = std::make_unique<SdlAudio>();
  lastFrame_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
  renderer_.reset();
  audio_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlPlatform::attach(World& world) {
  if (!usable()) return false;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  WorldServices::install(world, w, h);
  world.service<Device>()->setUrlOpener(&openInBrowser);
  if (audio_ && audio_->usable()) world.setService<AudioService>(std::shared_ptr<AudioService>(audio_.get(), [](AudioService*) {}));
  else world.setService<AudioService>(std::make_shared<NullAudio>(world));
  if (!renderer_) {
    renderer_ = std::make_unique<Renderer>(sdlRenderer_, WorldFont::setting(world), WorldFont::family(world));
    // SDL's software renderer draws into the window's surface, made anew as the window is resized.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
      renderer_->drawInto([window = window_] { return SDL_GetWindowSurface(window); });
  }
  world.setService<ScreenshotService>(std::make_shared<WindowScreenshots>(*this, world));
  world.setService<PicturesAhead>(std::shared_ptr<PicturesAhead>(&renderer_->pictures(), [](PicturesAhead*) {}));
  updateMapping(world);
  mustDraw_ = true;
  return true;
}

void SdlPlatform::detach(World& world) {
  if (audio_ && audio_->usable()) Mix_HaltChannel(-1);
  world.setService<PicturesAhead>(nullptr);
  WorldServices::remove(world);
}

// Where the canvas lies in the window now, for mapping pointers both ways.
void SdlPlatform::updateMapping(World& world) {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
  windowScale_ = ww > 0 ? float(ow) / float(ww) : 1;
  viewport_ = Renderer::letterbox(ow, oh);
  if (auto* device = world.service<Device>()) device->setScreenSize(ww, wh);
  if (auto* events = world.service<EventSystem>()) {
    float ppu = float(viewport_.w) / Canvas::kReferenceWidth / windowScale_;
    Vec2 origin{(float(viewport_.x) + float(viewport_.w) / 2) / windowScale_, (float(viewport_.y) + float(viewport_.h) / 2) / windowScale_};
    events->setScreenMapping(origin, ppu);
  }
}

Vec2 SdlPlatform::windowToCanvas(Vec2 p) const {
  float ppu = float(viewport_.w) / Canvas::kReferenceWidth;
  float px = p.x * windowScale_ - float(viewport_.x), py = p.y * windowScale_ - float(viewport_.y);
  return {px / ppu - Canvas::kReferenceWidth / 2, Canvas::kReferenceHeight / 2 - py / ppu};
}

bool SdlPlatform::insideCanvas(Vec2 p) const {
  float px = p.x * windowScale_, py = p.y * windowScale_;
  return px >= float(viewport_.x) && px < float(viewport_.x + viewport_.w) && py >= float(viewport_.y) &&
         py < float(viewport_.y + viewport_.h);
}

void SdlPlatform::pointer(World& world, int id, int type, Vec2 windowPoint) {
  auto* events = world.service<EventSystem>();
  if (!events) return;
  Vec2 c = windowToCanvas(windowPoint);
  if (type == kDown) {
    if (!insideCanvas(windowPoint)) {
      Log::info("input: a press outside the canvas is ignored");
      return;
    }
    events->pointerDown(id, c, windowPoint);
  } else if (type == kMove) {
    events->pointerMove(id, c, windowPoint);
  } else {
    events->pointerUp(id, c, windowPoint);
  }
  mustDraw_ = true;
}

int SdlPlatform::fingerPointer(SDL_FingerID finger, bool assign) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!assign) return -1;
  int id = 0;
  for (bool taken = true; taken; ) {
    taken = false;
    for (auto& [f, used] : fingers_)
      if (used == id) taken = true;
    if (taken) ++id;
  }
  fingers_[finger] = id;
  return id;
}

void SdlPlatform::handle(World& world, const SDL_Event& e) {
  auto* device = world.service<Device>();
  auto* events = world.service<EventSystem>();
  switch (e.type) {
    case SDL_QUIT:
      if (device) device->requestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && device) device->setFocus(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && device) device->setFocus(false);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateMapping(world);
      mustDraw_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (renderer_) renderer_->outputLost(e);
      mustDraw_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        pointer(world, 0, kDown, {float(e.button.x), float(e.button.y)});
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(world, 0, kMove, {float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        pointer(world, 0, kUp, {float(e.button.x), float(e.button.y)});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      Vec2 p{e.tfinger.x * float(ww), e.tfinger.y * float(wh)};
      int id = fingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      pointer(world, id, e.type == SDL_FINGERDOWN ? kDown : e.type == SDL_FINGERMOTION ? kMove : kUp, p);
      if (e.type == SDL_FINGERUP) {
        if (events) events->pointerCancel(id);  // a lifted finger hovers over nothing
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (events) events->textInput(e.text.text);
      mustDraw_ = true;
      break;
    case SDL_TEXTEDITING:
      if (events) events->textEditing(e.edit.text, e.edit.start);
      mustDraw_ = true;
      break;
    case SDL_KEYDOWN:
      if (events && textInputOn_) {
        switch (e.key.keysym.sym) {
          case SDLK_BACKSPACE: events->editKey(EditKey::Backspace); break;
          case SDLK_DELETE: events->editKey(EditKey::Delete); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: events->editKey(EditKey::Return); break;
          case SDLK_ESCAPE: events->editKey(EditKey::Escape); break;
          default: break;
        }
      }
      break;
    default:
      break;
  }
}

void SdlPlatform::updateTextInput(World& world) {
  auto* events = world.service<EventSystem>();
  bool want = events && events->textInputWanted();
  if (want == textInputOn_) return;
  textInputOn_ = want;
  if (!want) return SDL_StopTextInput();
  // The IME's candidate window opens just under the field being typed into.
  if (Node* field = events->selected()) {
    auto corners = RectGeometry::canvasCorners(*field);
    Vec2 topLeft = events->canvasToScreen(corners[3]), bottomRight = events->canvasToScreen(corners[1]);
    SDL_Rect r{int(topLeft.x), int(topLeft.y), int(bottomRight.x - topLeft.x), int(bottomRight.y - topLeft.y)};
    SDL_SetTextInputRect(&r);
  }
  SDL_StartTextInput();
}

// Sleeps in the event wait until the next frame is due (or an event comes), then takes every
// pending event.
bool SdlPlatform::pumpEvents(World& world) {
  double period = active_ ? kActiveFrame : kIdleFrame;
  // At rest, a change the game has timed (a label's next letter) wakes the window when it is
  // due rather than at the next idle tick; a millisecond late rather than early, so that the
  // frame finds it due.
  if (!active_)
    if (std::optional<double> wake = world.untilWake()) period = std::min(period, *wake + 0.001);
  double frequency = double(SDL_GetPerformanceFrequency());
  double elapsed = double(SDL_GetPerformanceCounter() - lastFrame_) / frequency;
#ifdef __EMSCRIPTEN__
  int waitMs = 0;  // the browser calls each frame when it is due; waiting here would stall the page
  (void)period;
  (void)elapsed;
#else
  int waitMs = int((period - elapsed) * 1000);
#endif
  SDL_Event e;
  if (waitMs > 0 && SDL_WaitEventTimeout(&e, waitMs)) handle(world, e);
  while (SDL_PollEvent(&e)) handle(world, e);
  updateTextInput(world);
  uint64_t now = SDL_GetPerformanceCounter();
  delta_ = float(std::clamp(double(now - lastFrame_) / frequency, 0.0, 0.1));
  lastFrame_ = now;
  auto* device = world.service<Device>();
  return !(device && device->quitRequested());
}

float SdlPlatform::frameDelta() { return delta_; }

void SdlPlatform::present(World& world) {
  if (!renderer_) return;
  renderer_->prepare(world);
  uint64_t signature = renderer_->signature();
  bool changed = signature != lastSignature_;
  auto* events = world.service<EventSystem>();
  active_ = changed || world.tweens().activeCount() > 0 || world.sceneLoadPending() || textInputOn_ ||
            (events && events->primaryHeld());
  if (!changed && !mustDraw_) return;  // the frame on screen is still right
  // Held for the pictures of a view opening: nothing is presented, the window showing the last
  // frame, and the next frame tries again while the world goes on.
  holding_ = !renderer_->drawUnlessHeld(viewport_);
  mustDraw_ = holding_;
  if (holding_) return;
  lastSignature_ = signature;
  SDL_RenderPresent(sdlRenderer_);
}

bool SdlPlatform::screenshot(World& world, const std::string& file) {
  if (!renderer_) return false;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &ow, &oh);
  renderer_->prepare(world);
  renderer_->draw(viewport_);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = s && SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, file.c_str()) == 0;
  if (!ok) Log::error("screenshot: cannot write " + file + ": " + SDL_GetError());
  if (s) SDL_FreeSurface(s);
  mustDraw_ = true;
  return ok;
}

}  // namespace ed
