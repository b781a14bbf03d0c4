#pragma once
// A UTF-8 text label drawn inside its node's rect with the game's font (Noto Sans CJK, covering
// Chinese, Japanese, Korean, Cyrillic and Latin). Rich text, when on, understands
// <b>…</b>, <i>…</i>, <color=#rrggbb[aa]>…</color> (or a colour name: red, green, blue, white,
// black, yellow, grey) and <size=N>…</size>; any other tag is shown as written. Invalid UTF-8
// is drawn with replacement characters and logged once.
//
// Template: { "type": "Text", "text": "开始", "fontSize": 28, "color": "#ffffffff",
//             "alignment": "MiddleCenter", "wrap": true, "richText": true, "lineSpacing": 1,
//             "bold": false, "raycastTarget": false }
// alignment: UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
//            LowerLeft, LowerCenter, LowerRight.
#include <string>

#include "engine/ui/Graphic.h"

namespace ed {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
  ED_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 24;                   // reference pixels
  std::string alignment = "UpperLeft";  // one of the TextAnchor names
  bool wrap = true;                     // break lines at the rect's width; false: one long line
  bool richText = true;
  float lineSpacing = 1;
  bool bold = false;
  // "" draws with the game's font; the name of a Font with a character table draws its glyph
  // picture instead (bitmap fonts filled by the game, one line, no rich text).
  std::string font;
  // While a text types in (UiTweens::type): the whole text it is becoming. The label is laid out
  // as that text and shows as much of it as TEXT holds, so a word typed at a line's end does not
  // appear there and then jump to the next line when the rest arrives. Not saved in templates.
  std::string typingTo;

  TextAnchor anchor() const;  // UpperLeft for a name it does not know (logged once)
  void setAlignment(TextAnchor anchor);

  static const char* anchorName(TextAnchor anchor);
  static void describe(ClassBuilder<Text>& c);
};

}  // namespace ed
