// The widget gallery drawn headless in Chinese, Japanese and English: the language line is
// drawn, differs by language, and the font has every glyph the gallery uses.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace ed::test {
namespace {

struct Region {
  std::vector<uint32_t> pixels;
  int inked = 0;  // pixels that stand out from the region's most common colour
};

// The pixels of NODE's rect in the 1280×720 surface (reference pixels = surface pixels).
Region regionOf(SDL_Surface* s, const Node& node) {
  auto corners = RectGeometry::canvasCorners(node);
  Vec2 tl = RectGeometry::canvasToTopLeft(corners[3]), br = RectGeometry::canvasToTopLeft(corners[1]);
  Region r;
  std::map<uint32_t, int> counts;
  for (int y = std::max(0, int(tl.y)); y < std::min(s->h, int(br.y)); ++y)
    for (int x = std::max(0, int(tl.x)); x < std::min(s->w, int(br.x)); ++x) {
      uint32_t p = static_cast<uint32_t*>(s->pixels)[size_t(y) * s->pitch / 4 + x];
      r.pixels.push_back(p);
      ++counts[p];
    }
  uint32_t ground = 0;
  int best = 0;
  for (auto& [p, n] : counts)
    if (n > best) best = n, ground = p;
  auto channelGap = [](uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
  };
  for (uint32_t p : r.pixels) r.inked += channelGap(p, ground) > 64;
  return r;
}

struct Shot {
  Region line;
  std::vector<std::string> texts;
};

Shot shoot(const std::string& lang) {
  const char* shipped = std::getenv("ED_ASSETS");
  Resources::setRoot(shipped ? shipped : ED_ASSETS_DIR);
  WorldOptions options;
  options.flags = {{"headless", "1"}, {"lang", lang}};
  World world(options);
  HeadlessPlatform platform;
  platform.attach(world);
  world.loadScene("gallery");
  world.step(HeadlessPlatform::kFrame);
  world.step(HeadlessPlatform::kFrame);
  platform.drawNow(world);
  Shot shot;
  Node* line = world.find("Canvas_scene/languages/current");
  EXPECT_NE(line, nullptr);
  if (!line) return shot;
  shot.line = regionOf(platform.surface(), *line);
  std::vector<Text*> texts;
  world.sceneRoot()->getComponentsInChildren<Text>(texts, true);
  for (Text* t : texts) shot.texts.push_back(t->text);
  // Every character the gallery shows is in the font (no missing-glyph boxes).
  FontLibrary& fonts = platform.renderer()->fonts();
  EXPECT_TRUE(fonts.usable());
  for (const std::string& text : shot.texts)
    for (char32_t cp : Utf8::decode(text))
      if (fonts.usable() && cp > ' ') {
        EXPECT_TRUE(fonts.provides(cp)) << lang << ": U+" << std::hex << uint32_t(cp);
      }
  platform.detach(world);
  return shot;
}

TEST(GalleryScreenshotTest, LanguageLineIsDrawnInEachLanguage) {
  std::map<std::string, Shot> shots;
  for (const char* lang : {"zh", "ja", "en"}) {
    shots[lang] = shoot(lang);
    EXPECT_GT(shots[lang].line.inked, 800) << lang << ": the language line has hardly any ink";
  }
  EXPECT_NE(shots["zh"].line.pixels, shots["ja"].line.pixels);
  EXPECT_NE(shots["zh"].line.pixels, shots["en"].line.pixels);
  EXPECT_NE(shots["ja"].line.pixels, shots["en"].line.pixels);
}

}  // namespace
}  // namespace ed::test
