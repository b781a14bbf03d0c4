#pragma once
// Every character a shipped text draws is in the font that draws it: the table texts of each
// language in that language's face of the font the game ships (the subset the build cuts from
// Noto Sans CJK; languages without a face of their own in the default face), the texts written
// in templates in the default face, and a text set in a bitmap font in that font's character
// table. A missing glyph draws as an empty box on the player's screen, or in the full font on a
// machine that has it.
#include <map>
#include <string>
#include <vector>

#include "app/ContentLintFinding.h"
#include "app/ContentLintTables.h"
#include "engine/scene/TemplateLoader.h"

namespace ed::app {

class ContentLintGlyphs {
 public:
  // BITMAP_FONTS: font name → its description resource ("counter" → "fonts/counter").
  static void check(const std::vector<const TemplateInspection*>& templates, const ContentLintTables& tables,
                    const std::map<std::string, std::string>& bitmapFonts, std::vector<ContentLintFinding>& out);
};

}  // namespace ed::app
