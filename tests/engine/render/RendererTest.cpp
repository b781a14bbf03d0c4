// Drawing: broken pictures and texts are survived and drawn as nothing, SVG pictures are drawn
// from their renderings at the scale they need (one an earlier frame made standing in for a
// moment), scroll views clip, outlines surround, the canvas is letterboxed, pictures turned by
// quarter turns are not mirrored, and a frame that redraws only what changed shows what a whole
// redraw shows.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/log/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PresentationFixture.h"
#include "tests/support/SolidPng.h"
#include "tests/support/TempAssets.h"

namespace ed::test {
namespace {

const std::string kSquare = solidPng(40, 40, 0xFFFF0000);

std::string pngHeader(uint32_t w, uint32_t h) {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h})
    for (int shift : {24, 16, 8, 0}) s += char((v >> shift) & 0xFF);
  return s + std::string("\x08\x06\0\0\0", 5) + std::string(64, '\x55');
}

class RendererTest : public DrawnPresentationFixture {
 protected:
  RendererTest() {
    box("ground", {0, 0}, {1280, 720})->getComponent<Image>()->color = {0, 0, 1, 1};
  }
  // The drawn colour at canvas point P, as 0xRRGGBB.
  uint32_t at(Vec2 p) {
    platform_.drawNow(world_);
    SDL_Surface* s = platform_.surface();
    Vec2 px = RectGeometry::canvasToTopLeft(p);
    return static_cast<uint32_t*>(s->pixels)[size_t(px.y) * s->pitch / 4 + size_t(px.x)] & 0xFFFFFF;
  }
  Image* picture(const std::string& sprite, Vec2 pos, Vec2 size = {40, 40}) {
    auto* image = box(sprite, pos, size)->getComponent<Image>();
    image->setSprite(sprite);
    return image;
  }
  // "pics/badge": an SVG picture of 40×40, its rendering in RENDERED (a second folder: the build's
  // renderings of the first) red at its own size and green at twice it.
  void useBadge(TempAssets& rendered) {
    assets_.write("pics/badge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"/>)");
    rendered.write("pics/badge.png", solidPng(40, 40, 0xFFFF0000));
    rendered.write("pics/badge@2x.png", solidPng(80, 80, 0xFF00FF00));
    Resources::setRoot(assets_.path());
    Resources::setRenderedRoot(rendered.path());
  }
  TempAssets assets_;
};

TEST_F(RendererTest, BrokenPicturesAreLoggedAndDrawnAsNothing) {
  assets_.write("pics/good.png", kSquare);
  assets_.write("pics/empty.png", "");
  assets_.write("pics/corrupt.png", std::string("\x89PNG\r\n\x1a\n", 8) + "not really");
  assets_.write("pics/huge.png", pngHeader(100000, 100000));
  assets_.write("pics/vector.svg", "<svg width='10' height='10'/>");  // and no rendering of it
  LogCapture log;
  picture("pics/good", {-300, 0});
  struct Case {
    const char* sprite;
    float x;
    const char* logged;
  } cases[] = {{"pics/empty", -200, "picture is empty"},
               {"pics/corrupt", -100, "picture is not a readable PNG or JPEG"},
               {"pics/huge", 0, "picture is too large to draw (100000×100000)"},
               {"pics/vector", 100, "picture was not rendered from its SVG (build the game to render it): pics/vector"},
               {"pics/missing", 200, "pics/missing"}};
  for (auto& c : cases) picture(c.sprite, {c.x, 0});
  box("downloaded", {300, 0}, {40, 40})->getComponent<Image>()->setPictureBytes("garbage bytes");
  EXPECT_EQ(at({-300, 0}), 0xFF0000u);
  for (auto& c : cases) {
    EXPECT_EQ(at({c.x, 0}), 0x0000FFu) << c.sprite;
    EXPECT_TRUE(log.contains(c.logged)) << c.logged;
  }
  EXPECT_EQ(at({300, 0}), 0x0000FFu);
  // Each broken picture is reported once, not every frame.
  at({0, 0});
  EXPECT_EQ(log.count("picture is too large to draw"), 1);
}

TEST_F(RendererTest, AnSvgPictureIsDrawnFromTheRenderingItsDrawnSizeNeeds) {
  TempAssets rendered;
  useBadge(rendered);
  Image* small = picture("pics/badge", {-200, 0}, {40, 40});
  picture("pics/badge", {200, 0}, {80, 80});
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
  EXPECT_EQ(at({200, 0}), 0x00FF00u);
  small->node()->rect.size = {44, 44};  // a little larger already needs the sharper one
  EXPECT_EQ(at({-200, 0}), 0x00FF00u);
}

TEST_F(RendererTest, APictureOvershootingItsSizeForAMomentIsDrawnFromTheRenderingAtHand) {
  TempAssets rendered;
  useBadge(rendered);
  Image* badge = picture("pics/badge", {0, 0}, {40, 40});
  EXPECT_EQ(at({0, 0}), 0xFF0000u);
  badge->node()->rect.size = {44, 44};  // a pop-up easing in past its size
  for (int frame = 0; frame < 20; ++frame) ASSERT_EQ(at({0, 0}), 0xFF0000u) << "frame " << frame;
  badge->node()->rect.size = {52, 52};  // past any overshoot: the sharper rendering
  EXPECT_EQ(at({0, 0}), 0x00FF00u);
}

// Closing, a pop-up shrinks: the rendering at twice its size stands in for its own.
TEST_F(RendererTest, APictureShrinkingForAMomentIsDrawnFromTheLargerRenderingAtHand) {
  TempAssets rendered;
  useBadge(rendered);
  Image* badge = picture("pics/badge", {0, 0}, {80, 80});
  EXPECT_EQ(at({0, 0}), 0x00FF00u);
  badge->node()->rect.size = {20, 20};
  EXPECT_EQ(at({0, 0}), 0x00FF00u);
}

// The badge at its own size and a little larger in one frame, its own rendering decoded ahead and
// so made into a texture by that frame's first fetch: the larger one still draws from the sharper
// rendering, not from the one that happened to be made a moment before.
TEST_F(RendererTest, APictureAtTwoSizesInOneFrameDrawsEachFromItsOwnRendering) {
  TempAssets rendered;
  useBadge(rendered);
  PictureCache& pictures = platform_.renderer()->pictures();
  pictures.decodeAhead({{"pics/badge", {40, 40}}});
  auto start = std::chrono::steady_clock::now();
  while (pictures.bytesInUse() < 40u * 40 * 4 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  picture("pics/badge", {-200, 0}, {40, 40});
  picture("pics/badge", {200, 0}, {44, 44});
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
  EXPECT_EQ(at({200, 0}), 0x00FF00u);
}

TEST_F(RendererTest, ScrollViewsClipTheirContent) {
  assets_.write("pics/red.png", kSquare);
  Node* view = box("view", {0, 0}, {200, 100}, nullptr, false);
  auto* scroll = view->addComponent<ScrollRect>();
  Node* content = box("content", {0, 0}, {200, 400}, view, false);
  scroll->content = content;
  picture("pics/red", {0, 0}, {40, 40})->node()->setParent(content);
  Node* outside = picture("pics/red", {0, 120}, {40, 40})->node();
  outside->setParent(content);
  EXPECT_EQ(at({0, 0}), 0xFF0000u);
  EXPECT_EQ(at({0, 120}), 0x0000FFu);
  scroll->setEnabled(false);  // a scroll view that does not scroll still clips
  EXPECT_EQ(at({0, 120}), 0x0000FFu);
}

TEST_F(RendererTest, OutlineSurroundsThePicture) {
  assets_.write("pics/red.png", kSquare);
  Image* image = picture("pics/red", {0, 0}, {40, 40});
  auto* outline = image->node()->addComponent<Outline>();
  outline->effectColor = {0, 1, 0, 1};
  outline->effectDistance = {4, -4};
  EXPECT_EQ(at({22, 0}), 0x00FF00u);
  EXPECT_EQ(at({0, 0}), 0xFF0000u);
  outline->setEnabled(false);
  EXPECT_EQ(at({22, 0}), 0x0000FFu);
}

TEST_F(RendererTest, InvalidUtf8IsDrawnWithReplacementCharacters) {
  auto* text = box("label", {0, 0}, {400, 60}, nullptr, false)->addComponent<Text>();
  text->text = "ok \xff\xfe broken";
  text->fontSize = 40;
  text->color = {1, 1, 1, 1};
  LogCapture log;
  platform_.drawNow(world_);
  EXPECT_TRUE(log.contains("Text: invalid UTF-8"));
}

TEST_F(RendererTest, TheBandsOfAWiderWindowShowNothingThatWaitsOffTheCanvas) {
  box("parked", {-1000, 0}, {400, 720})->getComponent<Image>()->color = {1, 0, 0, 1};  // left of the canvas
  box("half", {700, 0}, {300, 200})->getComponent<Image>()->color = {0, 1, 0, 1};      // across its right edge
  SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 2000, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(wide);
  {
    Renderer renderer(sdl);
    renderer.prepare(world_);
    renderer.draw(Renderer::letterbox(wide->w, wide->h));  // the canvas at x 360 … 1640
    SDL_RenderPresent(sdl);
  }
  auto pixel = [&](int x, int y) { return static_cast<uint32_t*>(wide->pixels)[size_t(y) * wide->pitch / 4 + size_t(x)] & 0xFFFFFF; };
  EXPECT_EQ(pixel(100, 360), 0x000000u) << "the left band";
  EXPECT_EQ(pixel(1700, 360), 0x000000u) << "the right band";
  EXPECT_EQ(pixel(1600, 360), 0x00FF00u) << "the part on the canvas is drawn";
  EXPECT_EQ(pixel(1000, 360), 0x0000FFu);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(wide);
}

// The left half red, the right half green.
std::string halvesPng() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFF00FF00);
  SDL_Rect left{0, 0, 20, 40};
  SDL_FillRect(s, &left, 0xFFFF0000);
  std::string bytes = pngOf(s);
  SDL_FreeSurface(s);
  return bytes;
}

// A room's state layer: 200 × 120, transparent but for a lamp's glow (half see-through, a solid
// core) off its centre.
std::string glowPng() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0x00FFFFFF);
  SDL_Rect glow{118, 37, 41, 29}, core{130, 45, 9, 7};
  SDL_FillRect(s, &glow, 0x80FF8000);
  SDL_FillRect(s, &core, 0xFFFFFF00);
  std::string bytes = pngOf(s);
  SDL_FreeSurface(s);
  return bytes;
}

TEST_F(RendererTest, TurnedPicturesKeepTheirSides) {
  assets_.write("pics/halves.png", halvesPng());
  Image* image = picture("pics/halves", {0, 0}, {40, 40});
  struct Case {
    float rotation, scaleX;
    Vec2 red;  // where the picture's left half lands
  } cases[] = {{0, 1, {-10, 0}},  {90, 1, {0, -10}},  {180, 1, {10, 0}}, {270, 1, {0, 10}},
               {-90, 1, {0, 10}}, {90, -1, {0, 10}}, {270, -1, {0, -10}}};
  for (auto& c : cases) {
    image->node()->rect.rotation = c.rotation;
    image->node()->rect.scale = {c.scaleX, 1};
    EXPECT_EQ(at(c.red), 0xFF0000u) << c.rotation << "° scale " << c.scaleX;
    EXPECT_EQ(at(c.red * -1), 0x00FF00u) << c.rotation << "° scale " << c.scaleX;
  }
}

// Each channel of two frames within TOLERANCE of each other, everywhere.
int largestDifference(SDL_Surface* a, SDL_Surface* b) {
  int worst = 0;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      uint32_t p = static_cast<uint32_t*>(a->pixels)[size_t(y) * a->pitch / 4 + size_t(x)];
      uint32_t q = static_cast<uint32_t*>(b->pixels)[size_t(y) * b->pitch / 4 + size_t(x)];
      for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    }
  return worst;
}

TEST_F(RendererTest, AFrameThatRedrawsWhatChangedShowsWhatAWholeRedrawShows) {
  assets_.write("pics/halves.png", halvesPng());
  picture("pics/halves", {-100, 0}, {500, 300});  // enlarged: filtered
  picture("pics/halves", {300, 100}, {90, 90})->node()->rect.rotation = 30;
  box("dim", {0, 0}, {1280, 720})->getComponent<Image>()->color = {0, 0, 0, 0.4f};
  auto* label = box("label", {0, -200}, {600, 60}, nullptr, false)->addComponent<Text>();
  label->fontSize = 36;
  label->text = "A round room";
  Node* button = picture("pics/halves", {-400, 263}, {120, 80})->node();
  Node* hidden = picture("pics/halves", {200, -100}, {80, 80})->node();
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(whole);
  Renderer fresh(sdl);
  auto sameAsWhole = [&](const char* what) {
    platform_.drawNow(world_);
    fresh.prepare(world_);
    fresh.draw(Renderer::letterbox(whole->w, whole->h), true);
    SDL_RenderPresent(sdl);
    EXPECT_EQ(largestDifference(platform_.surface(), whole), 0) << what;
  };
  sameAsWhole("the first frame");
  for (float y : {290.f, 330.f, 359.f}) {  // the video button sliding out over the room
    button->rect.position.y = y;
    sameAsWhole("the button moved");
  }
  label->text = "A round room under a dome";
  sameAsWhole("the line typed on");
  hidden->setActive(false);
  sameAsWhole("a picture gone");
  hidden->setActive(true);
  hidden->setSiblingIndex(0);
  sameAsWhole("a picture brought back under the others");
  // A room's layer showing a small part of it, and a pop-up's opaque panel easing in over it.
  assets_.write("pics/glow.png", glowPng());
  Image* glow = picture("pics/glow", {480, -220}, {200, 120});
  sameAsWhole("a layer shown");
  assets_.write("pics/panel.png", solidPng(300, 200, 0xFF806040));
  Node* panel = picture("pics/panel", {1100, -220}, {300, 200})->node();
  for (float x : {900.f, 700.f, 520.f, 480.f}) {
    panel->rect.position.x = x;
    sameAsWhole("the panel eased in");
  }
  glow->color = {1, 0.5f, 0.5f, 1};
  sameAsWhole("the layer changed under the panel");
  panel->setActive(false);
  sameAsWhole("the panel gone");
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(whole);
}

// A frame drawn whole by a renderer of its own, its pictures drawn whole (as if they showed
// every pixel) when WHOLEPICTURES.
struct OwnFrame {
  explicit OwnFrame(World& world, bool wholePictures, const std::string& sprite = "", Vec2 drawn = {}) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<Renderer>(sdl);
    if (wholePictures) {
      PictureCache::Picture* p = renderer->pictures().get(PictureCache::Source::path(sprite), drawn);
      p->ink = {0, 0, p->width, p->height};
    }
    renderer->prepare(world);
    renderer->draw(Renderer::letterbox(surface->w, surface->h), true);
    SDL_RenderPresent(sdl);
  }
  ~OwnFrame() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::unique_ptr<Renderer> renderer;
};

// Only the part of a picture that shows is drawn, where its texels land one to a pixel, and it
// puts every pixel where the whole picture does; scaled, turned, mirrored or off the pixel grid
// it is drawn whole.
TEST_F(RendererTest, APictureDrawnByThePartThatShowsDrawsWhatTheWholeOneDraws) {
  assets_.write("pics/glow.png", glowPng());
  box("wall", {-100, 50}, {300, 200})->getComponent<Image>()->color = {0.2f, 0.6f, 0.3f, 1};
  Image* glow = picture("pics/glow", {13, -7}, {200, 120});
  auto* outline = glow->node()->addComponent<Outline>();
  outline->effectColor = {1, 1, 1, 0.7f};
  outline->effectDistance = {3, -2};
  struct Case {
    const char* what;
    Vec2 position, size;
    float rotation = 0, scaleX = 1, alpha = 1;
    bool outlined = false;
  } cases[] = {{"one to a pixel", {13, -7}, {200, 120}},
               {"outlined", {13, -7}, {200, 120}, 0, 1, 1, true},
               {"see-through", {13, -7}, {200, 120}, 0, 1, 0.5f},
               {"partly off the canvas", {-680, 350}, {200, 120}},
               {"between pixels", {13.4f, -7.3f}, {200, 120}},
               {"enlarged", {13, -7}, {300, 180}},
               {"turned", {13, -7}, {200, 120}, 30},
               {"mirrored", {13, -7}, {200, 120}, 0, -1}};
  for (const Case& c : cases) {
    glow->node()->rect.position = c.position;
    glow->node()->rect.size = c.size;
    glow->node()->rect.rotation = c.rotation;
    glow->node()->rect.scale = {c.scaleX, 1};
    glow->color = {1, 1, 1, c.alpha};
    outline->setEnabled(c.outlined);
    OwnFrame trimmed(world_, false), whole(world_, true, "pics/glow", c.size);
    EXPECT_EQ(largestDifference(trimmed.surface, whole.surface), 0) << c.what;
  }
}

// A picture drawn scaled at one size frame after frame is scaled once and copied from then on,
// drawing what the scaled copy drew, and so at once when drawn over the whole canvas (a pop-up's
// mask); cut by a redrawn box, it puts there what the whole copy puts there (a scaled copy cut
// short samples from the part it keeps). One changing size every frame, easing in, is drawn
// scaled.
TEST_F(RendererTest, APictureDrawnScaledAtOneSizeIsScaledOnceAndDrawsWhatScalingItDraws) {
  assets_.write("pics/halves.png", halvesPng());
  assets_.write("pics/glow.png", glowPng());
  assets_.write("pics/veil.png", halvesPng());
  picture("pics/veil", {0, 0}, {1280, 720})->color = {1, 1, 1, 0.3f};
  Image* mask = picture("pics/halves", {13.3f, -7.6f}, {530, 310});
  mask->color = {1, 1, 1, 0.6f};
  Image* room = picture("pics/glow", {-300, 100}, {333, 201});
  Node* badge = box("badge", {-190, 70}, {30, 30});
  auto scaledWidth = [&](const char* sprite, Vec2 size) {
    return platform_.renderer()->pictures().get(PictureCache::Source::path(sprite), size)->scaledW;
  };
  auto sameAsWhole = [&](const std::string& what) {
    platform_.drawNow(world_);
    OwnFrame whole(world_, false);
    EXPECT_EQ(largestDifference(platform_.surface(), whole.surface), 0) << what;
  };
  for (int frame = 1; frame <= 3; ++frame) {
    badge->rect.position.x = -190.f + float(frame) * 10;  // redraws a box that cuts both pictures
    sameAsWhole("frame " + std::to_string(frame));
    if (frame == 1) {
      EXPECT_EQ(scaledWidth("pics/veil", {1280, 720}), 1280) << "over the whole canvas: scaled at once";
    }
  }
  EXPECT_EQ(scaledWidth("pics/halves", {530, 310}), 530) << "see-through, scaled once";
  EXPECT_EQ(scaledWidth("pics/glow", {333, 201}), 333) << "opaque where it shows, scaled once";
  for (float w : {200.f, 260.f, 320.f, 380.f}) {
    room->node()->rect.size = {w, w * 0.6f};
    sameAsWhole("easing to " + std::to_string(w));
  }
  EXPECT_NE(scaledWidth("pics/glow", room->node()->rect.size), 380) << "a new size every frame: drawn scaled";
}

// A pop-up's opaque background hides what lies wholly under it: that is not drawn, and the frame
// is what it was with it; what reaches past it, or lies under a panel that lets something
// through or is turned, is drawn. (Drawing a picture sets its texture's alpha: the room's layer
// drawn half see-through tells whether it was drawn.)
TEST_F(RendererTest, WhatAnOpaquePictureDrawnLaterHidesIsNotDrawn) {
  assets_.write("pics/glow.png", glowPng());
  assets_.write("pics/panel.png", solidPng(600, 400, 0xFF806040));
  Image* glow = picture("pics/glow", {0, 0}, {200, 120});
  glow->color = {1, 1, 1, 0.5f};
  Image* panel = picture("pics/panel", {0, 0}, {600, 400});
  struct Case {
    const char* what;
    Vec2 glowAt;
    float panelAlpha = 1, panelRotation = 0;
    bool hidden;
  } cases[] = {{"under the panel", {0, 0}, 1, 0, true},
               {"its glow under the panel's edge, the rest beyond it", {-280, 0}, 1, 0, true},
               {"its glow reaching past the panel's edge", {-330, 0}, 1, 0, false},
               {"under a panel that lets it through", {0, 0}, 0.9f, 0, false},
               {"under a turned panel", {0, 0}, 1, 5, false}};
  for (const Case& c : cases) {
    glow->node()->rect.position = c.glowAt;
    panel->color = {1, 1, 1, c.panelAlpha};
    panel->node()->rect.rotation = c.panelRotation;
    OwnFrame with(world_, false);
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(with.renderer->pictures().get(PictureCache::Source::path("pics/glow"), {200, 120})->texture, &alpha);
    EXPECT_EQ(alpha == 255, c.hidden) << c.what;
    glow->node()->setActive(false);
    OwnFrame without(world_, false);
    glow->node()->setActive(true);
    if (c.hidden) {
      EXPECT_EQ(largestDifference(with.surface, without.surface), 0) << c.what;
    }
  }
}

// A pop-up's mask fading in over a room redraws the frame whole each time; the room under it,
// unchanged, is drawn once and kept, the frames still what a whole redraw draws. (Drawing a
// picture sets its texture's alpha: the room's layer, half see-through, tells when it was drawn.)
TEST_F(RendererTest, AFrameRedrawnWholeOverAnUnchangedRoomStartsFromTheRoomKeptDrawn) {
  assets_.write("pics/glow.png", glowPng());
  assets_.write("pics/halves.png", halvesPng());
  Image* layer = picture("pics/glow", {0, 0}, {1280, 720});  // enlarged: drawn whole
  layer->color = {1, 1, 1, 0.5f};
  Image* mask = box("mask", {0, 0}, {1280, 720})->getComponent<Image>();
  Node* popup = picture("pics/halves", {0, 0}, {300, 200})->node();
  PictureCache::Picture* layerPicture = nullptr;
  // The layer is drawn from its texture or, scaled once, from its scaled copy.
  auto drawnAgain = [&](const char* what) {
    for (SDL_Texture* t : {layerPicture->texture, layerPicture->scaled}) SDL_SetTextureAlphaMod(t, 255);
    platform_.drawNow(world_);
    OwnFrame whole(world_, false);
    EXPECT_EQ(largestDifference(platform_.surface(), whole.surface), 0) << what;
    Uint8 alpha = 255, scaledAlpha = 255;
    SDL_GetTextureAlphaMod(layerPicture->texture, &alpha);
    SDL_GetTextureAlphaMod(layerPicture->scaled, &scaledAlpha);
    return alpha != 255 || scaledAlpha != 255;
  };
  platform_.drawNow(world_);
  layerPicture = platform_.renderer()->pictures().get(PictureCache::Source::path("pics/glow"), {1280, 720});
  for (float a : {0.1f, 0.2f, 0.3f}) {
    mask->color = {0, 0, 0, a};
    popup->rect.size.x += 20;
    drawnAgain("the mask fading");
  }
  mask->color = {0, 0, 0, 0.4f};
  EXPECT_FALSE(drawnAgain("the room kept")) << "the room is drawn from what was kept of it";
  layer->color = {1, 1, 1, 0.6f};
  mask->color = {0, 0, 0, 0.5f};
  EXPECT_TRUE(drawnAgain("the room changed")) << "a room that changed is drawn again";
  mask->color = {0, 0, 0, 0.6f};
  drawnAgain("the mask fading over the changed room");
  mask->color = {0, 0, 0, 0.7f};
  EXPECT_FALSE(drawnAgain("the changed room kept"));
}

// A lost output may hold anything: here, green everywhere. After SDL's notice the next frame is
// drawn whole, as a fresh renderer draws it; after a device reset the pictures are decoded again
// (the file changed in between shows it) and the texts made again.
TEST_F(RendererTest, AfterTheOutputIsLostTheNextFrameIsDrawnWholeWithItsPicturesAndTexts) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  assets_.write("pics/red.png", kSquare);
  picture("pics/red", {-200, 0});
  auto* label = box("label", {0, -200}, {600, 60}, nullptr, false)->addComponent<Text>();
  label->fontSize = 36;
  label->text = "A round room";
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(whole);
  auto lostThenDrawn = [&](std::optional<Uint32> notice) {
    SDL_FillRect(platform_.surface(), nullptr, 0xFF00FF00);
    if (notice) {
      SDL_Event e{};
      e.type = *notice;
      SDL_PushEvent(&e);
    }
    platform_.pumpEvents(world_);
    platform_.drawNow(world_);
    Renderer fresh(sdl);
    fresh.prepare(world_);
    fresh.draw(Renderer::letterbox(whole->w, whole->h), true);
    SDL_RenderPresent(sdl);
    return largestDifference(platform_.surface(), whole);
  };
  EXPECT_EQ(at({-200, 0}), 0xFF0000u);
  EXPECT_GT(lostThenDrawn(std::nullopt), 0) << "unwarned, the frame is taken to be on the output still";
  EXPECT_EQ(lostThenDrawn(SDL_RENDER_TARGETS_RESET), 0);
  assets_.write("pics/red.png", solidPng(40, 40, 0xFFFFFF00));
  EXPECT_EQ(lostThenDrawn(SDL_RENDER_DEVICE_RESET), 0);
  EXPECT_EQ(at({-200, 0}), 0xFFFF00u) << "decoded again from its file";
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(whole);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(LetterboxTest, CanvasFitsInsideAnyWindow) {
  struct Case {
    int w, h;
    SDL_Rect expected;
  } cases[] = {{1280, 720, {0, 0, 1280, 720}},
               {1920, 1080, {0, 0, 1920, 1080}},
               {1000, 1000, {0, 218, 1000, 563}},
               {2000, 720, {360, 0, 1280, 720}},
               {1, 1, {0, 0, 1, 1}}};
  for (auto& c : cases) {
    SDL_Rect r = Renderer::letterbox(c.w, c.h);
    EXPECT_EQ(std::make_tuple(r.x, r.y, r.w, r.h), std::make_tuple(c.expected.x, c.expected.y, c.expected.w, c.expected.h))
        << c.w << "×" << c.h;
  }
}

TEST(FontLibraryTest, AMissingFontFileFallsBackToTheGamesFont) {
  LogCapture log;
  FontLibrary fonts("/no/such/font.ttf");
  EXPECT_TRUE(log.contains("the font file /no/such/font.ttf does not exist"));
  EXPECT_TRUE(fonts.usable());
  EXPECT_NE(fonts.file().find("NotoSansCJK"), std::string::npos);
}

}  // namespace
}  // namespace ed::test
