#pragma once
// An engine font with a character table: where each glyph sits in a pre-rendered font picture
// and how far it advances the pen. Fonts are named; a Text whose "font" names one with a table
// draws its glyphs from that picture instead of the game's vector font. The game fills tables
// from bitmap font descriptions (MyFont); a new world starts without any.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ed {

struct FontRect {
  float x = 0, y = 0, width = 0, height = 0;
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct CharacterInfo {
  int index = 0;   // the character's code point
  FontRect uv;     // in the picture, 0…1, y up from the bottom; a negative height runs downwards
  FontRect vert;   // the glyph's quad relative to the pen on the baseline, in font pixels
  float advance = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  bool flipped = false;
};

// One glyph of a laid-out line: where to draw it in the label and which part of the picture.
struct GlyphQuad {
  FontRect target;  // label space: x right, y down from the top of the line, in reference pixels
  FontRect source;  // picture pixels: x right, y down from the top
};

class Font {
 public:
  std::string name;
  std::string picture;  // resource path of the glyph picture
  std::vector<CharacterInfo> characterInfo;

  // The font called NAME, created empty on first use.
  static Font& named(const std::string& name);
  // The font called NAME when one has a character table, else nullptr (the game's font is used).
  static const Font* bitmap(const std::string& name);

  const CharacterInfo* character(char32_t codePoint) const;
  // Lays out UTF-8 TEXT on one line, scaled so the tallest glyph is LINEHEIGHT high; glyphs the
  // table lacks are skipped. PICTURESIZE converts the table's 0…1 picture rects to pixels.
  std::vector<GlyphQuad> layout(const std::string& text, float lineHeight, Vec2 pictureSize) const;
  float lineWidth(const std::string& text, float lineHeight) const;

 private:
  float tallest() const;
};

}  // namespace ed
