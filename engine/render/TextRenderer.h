#pragma once
// Lays a label's text out in its box (runs of rich text, wrapping at spaces and between CJK
// characters — closing punctuation and small kana never begin a line, opening brackets never
// end one; a full line may still take a character whose closing mark fits at half width —,
// forced breaks at newlines, alignment) and renders it into one surface, in output pixels, no
// wider than its widest line as laid out; a text typing in is laid out whole and drawn in part. The
// renderer caches the results, so a text is rendered again only when it changes.
#include <SDL.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace ed {

class FontLibrary;

struct TextParams {
  std::string text;
  int fontPixels = 24;        // the label's font size in output pixels
  float pixelsPerUnit = 1;    // for <size=N>, which is in reference pixels
  Color color{1, 1, 1, 1};    // alpha is applied when drawing, not here
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1;
  bool bold = false;
  float boxWidth = 0, boxHeight = 0;  // output pixels
  bool silhouette = false;            // every glyph white (outlines tint it)
  // Only the characters of TEXT's first SHOWNBYTES bytes are drawn, where the whole text puts
  // them: a text typing in keeps the lines and the size it will have (npos: all of it).
  size_t shownBytes = std::string::npos;
};

struct RenderedText {
  SDL_Surface* surface = nullptr;  // ARGB8888, owned by the caller; nullptr: nothing to draw
  float x = 0, y = 0;              // its top-left corner relative to the box's top-left, pixels
};

class TextRenderer {
 public:
  explicit TextRenderer(FontLibrary& fonts) : fonts_(fonts) {}
  RenderedText render(const TextParams& params);

 private:
  FontLibrary& fonts_;
};

}  // namespace ed
