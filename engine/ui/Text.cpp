/*
 * Declares the label's template fields and converts its alignment between the stored name and
 * TextAnchor, with one table serving both directions.
 */
#include "engine/ui/Text.h"

#include <array>

#include "engine/log/Log.h"

namespace ed {
namespace {

// The order must match TextAnchor, because an index here is cast to the enum and back:
// "MiddleCenter" is entry 4.
constexpr std::array<const char*, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};

}  // namespace

void Text::describe(ClassBuilder<Text>& c) {
  c.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("wrap", &Text::wrap)
      .field("richText", &Text::richText)
      .field("lineSpacing", &Text::lineSpacing)
      .field("bold", &Text::bold)
      .field("font", &Text::font).font();
}
ED_REGISTER(Text, "Graphic");

const char* Text::anchorName(TextAnchor anchor) { return kAnchorNames[size_t(anchor)]; }

TextAnchor Text::anchor() const {
  for (size_t i = 0; i < kAnchorNames.size(); ++i)
    if (alignment == kAnchorNames[i]) return TextAnchor(i);
  // Shared by all labels and holding the last unknown name reported, so repeated lookups of the
  // same bad name don't fill the log.
  static std::string reported;
  if (reported != alignment) {
    reported = alignment;
    Log::warning("Text: unknown alignment \"" + alignment + "\", using UpperLeft");
  }
  return TextAnchor::UpperLeft;
}

void Text::setAlignment(TextAnchor a) { alignment = anchorName(a); }

}  // namespace ed
