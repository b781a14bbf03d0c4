#pragma once
// A bitmap font description in the AngelCode BMFont text format: lines of a tag followed by
// key=value pairs ("char id=65 x=2 y=0 width=20 ..."), values optionally in double quotes. The
// font picture itself is a separate resource; this is only the table of where each glyph sits.
#include <string>
#include <string_view>
#include <vector>

class BMFont {
 public:
  struct Glyph {
    int id = 0;  // the character's code point
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
  };
  struct Kerning {
    int first = 0, second = 0, amount = 0;
  };

  std::string face;
  int size = 0;
  int lineHeight = 0;
  int base = 0;
  int scaleW = 0;  // texture width and height in pixels
  int scaleH = 0;
  std::vector<std::string> pages;  // picture file of each page, by page id
  std::vector<Glyph> glyphs;       // in the order written
  std::vector<Kerning> kernings;

  // Reads TEXT (NAME labels the log lines). False, with one log line, when it has no usable
  // "common" line; malformed values read as 0 and are reported once.
  bool parse(std::string_view name, std::string_view text);

  const Glyph* glyph(int id) const;
};
