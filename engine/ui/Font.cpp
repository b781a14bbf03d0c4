/*
 * Keeps the fonts by name in one shared map and turns a UTF-8 line into glyph quads. named()
 * creates an entry that can then be filled, while bitmap() only looks one up and treats an empty
 * table as no font. lineWidth() and layout() use the same scale and skip the same unknown
 * characters, so the measured width equals the pen travel of the laid-out line.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/core/World.h"
#include "engine/ui/Utf8.h"

namespace ed {
namespace {

// A reference from named() stays valid until the reset hook below clears the map.
std::map<std::string, std::unique_ptr<Font>>& fonts() {
  static std::map<std::string, std::unique_ptr<Font>> all;
  return all;
}

ED_RESET_HOOK([] { fonts().clear(); });

}  // namespace

Font& Font::named(const std::string& name) {
  std::unique_ptr<Font>& font = fonts()[name];
  if (!font) {
    font = std::make_unique<Font>();
    font->name = name;
  }
  return *font;
}

const Font* Font::bitmap(const std::string& name) {
  if (name.empty()) return nullptr;
  // find() instead of [], so that asking for an unknown font does not create it.
  auto it = fonts().find(name);
  return it != fonts().end() && !it->second->characterInfo.empty() ? it->second.get() : nullptr;
}

const CharacterInfo* Font::character(char32_t codePoint) const {
  for (const CharacterInfo& c : characterInfo)
    if (char32_t(c.index) == codePoint) return &c;
  return nullptr;
}

float Font::tallest() const {
  float h = 0;
  for (const CharacterInfo& c : characterInfo) h = std::max(h, c.vert.height);
  return h;
}

float Font::lineWidth(const std::string& text, float lineHeight) const {
  float tall = tallest();
  // A table without any glyph height would divide by zero, so it is drawn unscaled.
  float scale = tall > 0 ? lineHeight / tall : 1;
  float pen = 0;
  for (char32_t cp : Utf8::decode(text))
    if (const CharacterInfo* c = character(cp)) pen += c->advance * scale;
  return pen;
}

std::vector<GlyphQuad> Font::layout(const std::string& text, float lineHeight, Vec2 pictureSize) const {
  std::vector<GlyphQuad> quads;
  float tall = tallest();
  float scale = tall > 0 ? lineHeight / tall : 1;
  float pen = 0;
  for (char32_t cp : Utf8::decode(text)) {
    const CharacterInfo* c = character(cp);
    if (!c) continue;
    GlyphQuad q;
    // Flips y from up-from-baseline to down-from-top. With lineHeight 40 and a tallest glyph of 20
    // the scale is 2, so a glyph with vert.y 0 and height 15 starts at 40 - 30 = 10.
    q.target = {pen + c->vert.x * scale, lineHeight - (c->vert.y + c->vert.height) * scale, c->vert.width * scale,
                c->vert.height * scale};
    // The table's rect starts at its bottom edge (y up) with a negative height for a glyph that
    // runs downwards in the picture; turn it into a top-left rect in pixels.
    float top = c->uv.height < 0 ? 1 - c->uv.y : 1 - (c->uv.y + c->uv.height);
    // With uv.y 0.75, uv.height -0.25 and a picture 200 high, top is 0.25 and the source spans 50
    // to 100.
    q.source = {c->uv.x * pictureSize.x, top * pictureSize.y, c->uv.width * pictureSize.x,
                std::abs(c->uv.height) * pictureSize.y};
    quads.push_back(q);
    pen += c->advance * scale;
  }
  return quads;
}

}  // namespace ed
