// The shipped digit wheels drawn as a player sees them: a wheel only counts up, so it shows an
// arrow above its digit and none below, and the digit stands out from the drum behind it by at
// least 4.5:1 (the contrast asked of normal text).
#include <gtest/gtest.h>

#include <SDL.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

struct Rgb {
  double r, g, b;
};

double channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(Rgb c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(Rgb a, Rgb b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class Wheels : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("ED_ASSETS");
    ed::Resources::setRoot(dir ? dir : "assets");
    world = std::make_unique<ed::World>(ed::WorldOptions{});
    ASSERT_TRUE(platform.attach(*world));
    ed::Node* canvas = world->createNode("Canvas_ui");
    canvas->addComponent<ed::Canvas>();
    canvas->rect.size = ed::Canvas::referenceSize();
    wheels = ed::TemplateLoader::instantiate("puzzles/wheels6", canvas);
    ASSERT_NE(wheels, nullptr);
    for (float t = 0; t < 1; t += ed::HeadlessPlatform::kFrame) world->step(ed::HeadlessPlatform::kFrame);
    platform.drawNow(*world);
    if (const char* dir = std::getenv("ED_SCREENSHOTS")) platform.savePng(*world, std::string(dir) + "/wheels6.png");
  }
  void TearDown() override {
    platform.detach(*world);
    world.reset();
    FcFini();
  }
  // The colour drawn at the canvas point AT (origin at the centre, y up).
  Rgb at(ed::Vec2 p) {
    SDL_Surface* s = platform.surface();
    int x = int(p.x + 640), y = int(360 - p.y);
    Uint32 pixel = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    return {r / 255.0, g / 255.0, b / 255.0};
  }

  ed::HeadlessPlatform platform;
  std::unique_ptr<ed::World> world;
  ed::Node* wheels = nullptr;
};

}  // namespace

TEST_F(Wheels, TheDigitReadsWellAgainstTheDrumAndOnlyTheUpArrowShows) {
  ed::Node* wheel = wheels->find("1");
  ASSERT_NE(wheel, nullptr);
  ed::Vec2 c = wheel->worldPosition();
  ed::Color ink = wheel->find("Text")->getComponent<ed::Text>()->color;
  Rgb digit{ink.r, ink.g, ink.b};
  // The drum beside and above and below the digit's glyph, inside the digit's own box.
  for (ed::Vec2 d : {ed::Vec2{-32, 0}, ed::Vec2{32, 0}, ed::Vec2{-30, 38}, ed::Vec2{30, -38}, ed::Vec2{0, 42}, ed::Vec2{0, -42}})
    EXPECT_GE(contrast(digit, at({c.x + d.x, c.y + d.y})), 4.5) << "drum at " << d.x << "," << d.y;
  // Where an arrow would sit: above the digit one stands out from the drum beside it, below none.
  auto mark = [&](float dy) { return contrast(at({c.x, c.y + dy}), at({c.x + 20, c.y + dy})); };
  EXPECT_GT(mark(59), 2.0) << "the arrow above";
  EXPECT_LT(mark(-59), 1.2) << "no arrow below";
}
