#pragma once
// The rich-text subset of Text labels, cut into runs of one style: <b>, <i>,
// <color=#rrggbb[aa]> or a colour name, <size=N>, each closed by its </…>. An unknown or broken
// tag is text like any other; a tag left open lasts to the end. Line breaks are kept in the runs.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ed {

struct TextRun {
  std::string text;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;  // empty: the label's own colour
  int size = 0;                // 0: the label's font size
};

class RichText {
 public:
  static std::vector<TextRun> parse(const std::string& text, bool richText);
  static std::optional<Color> colorByName(const std::string& name);
};

}  // namespace ed
