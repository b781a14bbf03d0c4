/*
 * Loads a bitmap font description and rewrites its glyphs as the character table of a named engine
 * font, turning pixel positions into fractions of the texture size. The table is built aside and
 * moved in at the end, together with the picture's path.
 */
#include "game/content/MyFont.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"

namespace {

// The picture named by the description's first page, beside the description itself:
// "fonts/counter" with page file "counter.svg" is the picture "fonts/counter".
std::string picturePath(const std::string& description, const BMFont& font) {
  if (font.pages.empty() || font.pages[0].empty()) return {};
  std::string file = font.pages[0];
  // Only the last extension goes: "a.b.png" becomes "a.b".
  size_t dot = file.rfind('.');
  if (dot != std::string::npos) file.resize(dot);
  size_t slash = description.rfind('/');
  return slash == std::string::npos ? file : description.substr(0, slash + 1) + file;
}

}  // namespace

void MyFont::describe(ed::ClassBuilder<MyFont>& c) {
  c.field("m_myFont", &MyFont::m_myFont).field("m_data", &MyFont::m_data).resource("text");
}
ED_REGISTER(MyFont, "");

void MyFont::start() {
  std::optional<std::string> text = ed::Resources::loadText(m_data);
  // On failure the engine font is left untouched. Past this line both texture sizes are above 0,
  // so the divisions are sound.
  if (!text || !mbFont.parse(m_data, *text)) return;
  float width = float(mbFont.scaleW);
  float height = float(mbFont.scaleH);
  std::vector<ed::CharacterInfo> table;
  table.reserve(mbFont.glyphs.size());
  for (const BMFont::Glyph& g : mbFont.glyphs) {
    ed::CharacterInfo info;
    info.index = g.id;
    // The vertical coordinate is turned to count from the bottom, with a negative height running
    // down from the glyph's top edge. In a 256 by 256 texture, x=64 y=32 width=32 height=64 gives
    // 0.25, 0.875, 0.125, -0.25.
    info.uv = {float(g.x) / width, 1 - float(g.y) / height, float(g.width) / width, -(float(g.height) / height)};
    info.vert = {float(g.xoffset), 0, float(g.width), float(g.height)};
    info.advance = float(g.xadvance);
    info.size = 0;
    info.style = ed::FontStyle::Normal;
    info.flipped = false;
    table.push_back(info);
  }
  ed::Font& font = ed::Font::named(m_myFont);
  font.characterInfo = std::move(table);
  font.picture = picturePath(m_data, mbFont);
  if (!font.picture.empty() && !ed::Resources::exists(font.picture, ed::ResourceKind::Picture))
    ed::Log::warning(m_data + ": font picture " + font.picture + " not found");
}
