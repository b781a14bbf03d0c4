// Blends done by our own loops on the software renderer's pixels draw, to the byte, what SDL
// draws: fills of every alpha and many colours, and copies of pictures of random pixels under
// every modulation, over random pixels, clipped, in a viewport, at odd widths and unaligned
// starts, on canvases with and without alpha; where the renderer draws elsewhere (a target
// texture, a scaled output, a scaled copy) SDL keeps the drawing. A frame drawn by the game's
// renderer through the canvas is the frame SDL draws alone.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/render/BlendedCopy.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PresentationFixture.h"
#include "tests/support/SolidPng.h"
#include "tests/support/TempAssets.h"

namespace ed::test {
namespace {

// A software renderer on a surface of W × H in FORMAT, its pixels random from SEED (the same
// seed, the same pixels), with our canvas over it.
struct Drawn {
  Drawn(int w, int h, Uint32 format, unsigned seed) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    std::mt19937 random(seed);
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    for (int i = 0; i < surface->pitch * h; ++i) bytes[i] = Uint8(random());
    for (int i = 0; i < 256 && i < surface->pitch * h; ++i) bytes[i] = Uint8(i);  // every value at least once
    sdl = SDL_CreateSoftwareRenderer(surface);
    canvas = std::make_unique<SoftwareCanvas>(sdl);
    canvas->drawInto([s = surface] { return s; });
  }
  ~Drawn() {
    canvas.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void bySdl(const SDL_FRect& r, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(sdl, &r);
    SDL_RenderFlush(sdl);
  }
  bool sameBytes(const Drawn& o) const {
    return std::memcmp(surface->pixels, o.surface->pixels, size_t(surface->pitch) * size_t(surface->h)) == 0;
  }
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::unique_ptr<SoftwareCanvas> canvas;
};

TEST(SoftwareCanvasTest, ABlendedFillIsSdlsToTheByteForEveryAlpha) {
  const SDL_Color colours[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {17, 200, 93, 0}, {255, 0, 128, 0}};
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (int alpha = 0; alpha < 256; ++alpha)
      for (SDL_Color c : colours) {
        c.a = Uint8(alpha);
        unsigned seed = unsigned(alpha * 7 + c.g);
        Drawn ours(37, 23, format, seed), sdls(37, 23, format, seed);
        SDL_FRect r{1, 2, 35, 19};  // odd width, unaligned start
        ASSERT_TRUE(ours.canvas->blendFill(r, c));
        sdls.bySdl(r, c);
        ASSERT_TRUE(ours.sameBytes(sdls)) << SDL_GetPixelFormatName(format) << " alpha " << alpha << " colour "
                                          << int(c.r) << "," << int(c.g) << "," << int(c.b);
      }
}

TEST(SoftwareCanvasTest, ABlendedFillReachesWhereSdlsDoes) {
  struct Case {
    const char* what;
    SDL_FRect rect;
    SDL_Rect clip{}, viewport{};  // none when empty
  } cases[] = {
      {"the whole canvas", {0, 0, 130, 70}},
      {"past every side", {-20.5f, -9.7f, 200, 100}},
      {"between pixels", {3.6f, 4.4f, 50.5f, 20.9f}},
      {"thinner than a pixel", {10.2f, 5.5f, 0.4f, 0.3f}},
      {"one pixel wide", {127, 3, 1, 60}},
      {"clipped to a damaged box", {0, 0, 130, 70}, {13, 7, 61, 29}},
      {"clipped past the canvas", {5, 5, 100, 50}, {90, -10, 80, 40}},
      {"clipped to nothing it covers", {5, 5, 20, 20}, {60, 40, 10, 10}},
      {"in a viewport", {-3, 2, 90, 90}, {}, {21, 5, 80, 50}},
      {"clipped in a viewport", {0, 0, 130, 70}, {4, 4, 30, 30}, {21, 5, 80, 50}},
  };
  for (const Case& c : cases)
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
      Drawn ours(130, 70, format, 5), sdls(130, 70, format, 5);
      for (Drawn* d : {&ours, &sdls}) {
        if (c.viewport.w > 0) SDL_RenderSetViewport(d->sdl, &c.viewport);
        if (c.clip.w > 0) SDL_RenderSetClipRect(d->sdl, &c.clip);
      }
      SDL_Color colour{200, 40, 90, 150};
      ASSERT_TRUE(ours.canvas->blendFill(c.rect, colour)) << c.what;
      sdls.bySdl(c.rect, colour);
      EXPECT_TRUE(ours.sameBytes(sdls)) << c.what << " on " << SDL_GetPixelFormatName(format);
    }
}

// What SDL queued before the fill is drawn under it, not over it.
TEST(SoftwareCanvasTest, ABlendedFillGoesOverWhatWasDrawnBeforeIt) {
  Drawn ours(40, 40, SDL_PIXELFORMAT_ARGB8888, 1), sdls(40, 40, SDL_PIXELFORMAT_ARGB8888, 1);
  SDL_FRect panel{5, 5, 20, 20}, mask{0, 0, 40, 40};
  for (Drawn* d : {&ours, &sdls}) {
    SDL_SetRenderDrawBlendMode(d->sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(d->sdl, 250, 250, 0, 255);
    SDL_RenderFillRectF(d->sdl, &panel);
  }
  ASSERT_TRUE(ours.canvas->blendFill(mask, {0, 0, 0, 100}));
  sdls.bySdl(mask, {0, 0, 0, 100});
  EXPECT_TRUE(ours.sameBytes(sdls));
}

TEST(SoftwareCanvasTest, SdlDrawsWhatTheCanvasCannotReach) {
  SDL_FRect r{0, 0, 10, 10};
  SDL_Color c{10, 20, 30, 128};
  {
    Drawn d(16, 16, SDL_PIXELFORMAT_ARGB8888, 1);
    SDL_Texture* target = SDL_CreateTexture(d.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 16, 16);
    SDL_SetRenderTarget(d.sdl, target);
    EXPECT_FALSE(d.canvas->blendFill(r, c)) << "a target texture";
    SDL_SetRenderTarget(d.sdl, nullptr);
    EXPECT_TRUE(d.canvas->blendFill(r, c)) << "the output again";
    SDL_DestroyTexture(target);
    SDL_RenderSetScale(d.sdl, 2, 2);
    EXPECT_FALSE(d.canvas->blendFill(r, c)) << "a scaled output";
  }
  Drawn other(16, 16, SDL_PIXELFORMAT_ABGR8888, 1);
  EXPECT_FALSE(other.canvas->blendFill(r, c)) << "a pixel format of another order";
  other.canvas->drawInto(nullptr);
  Drawn none(16, 16, SDL_PIXELFORMAT_ARGB8888, 1);
  none.canvas->drawInto(nullptr);
  EXPECT_FALSE(none.canvas->blendFill(r, c)) << "nothing handed over";
}

// A picture of W × H random pixels (every alpha, and many of 0 and 255 as pictures have) as a
// texture of RENDERER that the canvas can read.
SDL_Texture* randomPicture(SDL_Renderer* renderer, int w, int h, unsigned seed) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(seed);
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int i = 0; i < w * h; ++i) {
    Uint32 p = random();
    if (i % 3 == 0) p &= 0x00FFFFFFu;
    if (i % 3 == 1) p |= 0xFF000000u;
    pixels[i] = i < 256 ? (p & 0x00FFFFFFu) | Uint32(i) << 24 : p;
  }
  SDL_Texture* t = SoftwareCanvas::textureOf(renderer, s);
  SDL_FreeSurface(s);
  return t;
}

struct Copied {
  Copied(Uint32 format, unsigned seed, int w = 37, int h = 23) : ours(w + 20, h + 20, format, seed), sdls(w + 20, h + 20, format, seed) {
    mine = randomPicture(ours.sdl, w, h, seed);
    theirs = randomPicture(sdls.sdl, w, h, seed);
  }
  ~Copied() {
    SDL_DestroyTexture(mine);
    SDL_DestroyTexture(theirs);
  }
  // Copied both ways with modulation M; false when the canvas left it to SDL.
  bool copy(const SDL_Rect* src, const SDL_FRect& dst, SDL_Color m) {
    for (SDL_Texture* t : {mine, theirs}) SDL_SetTextureColorMod(t, m.r, m.g, m.b), SDL_SetTextureAlphaMod(t, m.a);
    bool drawn = ours.canvas->blendCopy(mine, src, dst);
    if (!drawn) SDL_RenderCopyF(ours.sdl, mine, src, &dst);
    SDL_RenderCopyF(sdls.sdl, theirs, src, &dst);
    SDL_RenderFlush(ours.sdl);
    SDL_RenderFlush(sdls.sdl);
    return drawn;
  }
  Drawn ours, sdls;
  SDL_Texture *mine, *theirs;
};

TEST(SoftwareCanvasTest, ABlendedCopyIsSdlsToTheByteForEveryModulation) {
  std::vector<SDL_Color> modulations{{255, 255, 255, 255}};
  for (int v = 0; v < 256; ++v) {
    modulations.push_back({255, 255, 255, Uint8(v)});
    modulations.push_back({Uint8(v), Uint8(255 - v), Uint8(v / 2), 255});
    modulations.push_back({Uint8(v), Uint8(v), Uint8(v), Uint8(255 - v)});
  }
  for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
    for (size_t i = 0; i < modulations.size(); ++i) {
      SDL_Color m = modulations[i];
      Copied c(format, unsigned(i));
      SDL_FRect to{3, 5, 37, 23};  // odd width, unaligned start
      ASSERT_EQ(c.copy(nullptr, to, m), BlendedCopy::matchesSdl(m));
      ASSERT_TRUE(c.ours.sameBytes(c.sdls)) << SDL_GetPixelFormatName(format) << " modulated " << int(m.r) << "," << int(m.g) << ","
                                            << int(m.b) << "," << int(m.a);
    }
}

TEST(SoftwareCanvasTest, ABlendedCopyReachesWhereSdlsDoes) {
  struct Case {
    const char* what;
    SDL_FRect dst;
    std::optional<SDL_Rect> part;
    SDL_Rect clip{}, viewport{};
    bool ours = true;  // false: left to SDL
  } cases[] = {
      {"the whole picture", {10, 10, 37, 23}},
      {"between pixels", {10.7f, 9.2f, 37.9f, 23.4f}},
      {"a part of it", {14, 12, 11, 7}, SDL_Rect{4, 2, 11, 7}},
      {"a part reaching past the picture", {14, 12, 40, 7}, SDL_Rect{4, 2, 40, 7}, {}, {}, false},
      {"a part wholly past the picture", {14, 12, 5, 5}, SDL_Rect{50, 50, 5, 5}},
      {"past the canvas's sides", {-9.5f, -4, 37, 23}},
      {"past the far sides", {40, 30, 37, 23}},
      {"clipped to a damaged box", {10, 10, 37, 23}, std::nullopt, {15, 13, 9, 30}},
      {"in a viewport, clipped", {-3, 2, 37, 23}, std::nullopt, {2, 2, 20, 15}, {7, 4, 40, 30}},
      {"enlarged", {10, 10, 40, 23}, std::nullopt, {}, {}, false},
  };
  for (const Case& c : cases)
    for (SDL_Color m : {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 100, 255, 140}}) {
      Copied copied(SDL_PIXELFORMAT_ARGB8888, 9);
      for (Drawn* d : {&copied.ours, &copied.sdls}) {
        if (c.viewport.w > 0) SDL_RenderSetViewport(d->sdl, &c.viewport);
        if (c.clip.w > 0) SDL_RenderSetClipRect(d->sdl, &c.clip);
      }
      EXPECT_EQ(copied.copy(c.part ? &*c.part : nullptr, c.dst, m), c.ours && BlendedCopy::matchesSdl(m)) << c.what;
      EXPECT_TRUE(copied.ours.sameBytes(copied.sdls)) << c.what << " modulated " << int(m.a);
    }
}

class CanvasFrameTest : public DrawnPresentationFixture {
 protected:
  TempAssets assets_;
};

// The game's frames through the headless canvas (masks and tinted panels blended by our loops),
// whole and redrawn where they changed, are byte for byte the frames SDL draws alone.
TEST_F(CanvasFrameTest, AFrameDrawnThroughTheCanvasIsTheFrameSdlDraws) {
  assets_.write("pics/room.png", solidPng(64, 64, 0xFF3080C0));
  auto* room = box("room", {0, 0}, {1280, 720})->getComponent<Image>();
  room->setSprite("pics/room");
  Image* mask = box("mask", {0, 0}, {1280, 720})->getComponent<Image>();
  Image* panel = box("panel", {101.5f, -33.3f}, {301, 177})->getComponent<Image>();
  Node* view = box("view", {-300, 100}, {200, 100}, nullptr, false);
  Node* content = box("content", {0, 0}, {200, 400}, view, false);
  view->addComponent<ScrollRect>()->content = content;
  Image* clipped = box("tint", {0, 30}, {260, 260}, content)->getComponent<Image>();
  clipped->color = {1, 1, 0, 0.3f};
  SDL_Surface* glow = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int i = 0; i < 200 * 120; ++i) static_cast<Uint32*>(glow->pixels)[i] = Uint32(i % 200 + i / 200) << 24 | 0xFF8000u;
  assets_.write("pics/glow.png", pngOf(glow));
  SDL_FreeSurface(glow);
  Image* layer = box("glow", {-41, 57}, {200, 120})->getComponent<Image>();
  layer->setSprite("pics/glow");
  auto* label = box("label", {0, -200}, {600, 60}, nullptr, false)->addComponent<Text>();
  label->fontSize = 36;
  label->text = "A round room";
  SDL_Surface* alone = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(alone);
  Renderer bySdl(sdl);
  auto sameFrame = [&](const char* what) {
    platform_.drawNow(world_);
    bySdl.prepare(world_);
    bySdl.draw(Renderer::letterbox(alone->w, alone->h));  // whole or damaged as the platform's
    SDL_RenderPresent(sdl);
    SDL_Surface* ours = platform_.surface();
    EXPECT_EQ(std::memcmp(ours->pixels, alone->pixels, size_t(ours->pitch) * size_t(ours->h)), 0) << what;
  };
  for (float a : {0.05f, 0.3f, 0.62f, 0.99f}) {  // the mask fading in: whole frames
    mask->color = {0, 0, 0, a};
    panel->color = {0.9f, 0.5f, 0.1f, a};
    layer->color = {1, 0.7f, 1, 1 - a};
    label->color = {1, 1, 1, a};
    sameFrame("the mask fading in");
  }
  for (float x : {120.f, 140.f}) {  // the panel moving: frames redrawn where it was and is
    panel->node()->rect.position.x = x;
    layer->node()->rect.position.x = x - 200;
    sameFrame("the panel moved");
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(alone);
}

}  // namespace
}  // namespace ed::test
