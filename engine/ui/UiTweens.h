#pragma once
// Tweens of what the UI shows, built on TweenManager::custom: the alpha or the colour of an
// image or a text, and typing a text into a label. Each is bound to the graphic's node (it dies
// with it) and returns the usual Tween handle (setEase, setDelay, onComplete, setOwner …).
// The start value is the one the graphic has when the tween starts running.
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/TweenManager.h"

namespace ed {

class Graphic;
class Text;

class UiTweens {
 public:
  static Tween fade(Graphic* graphic, float toAlpha, float duration);
  static Tween color(Graphic* graphic, Color to, float duration);
  // Types TO into the label over DURATION: the characters of TO appear one by one in place of
  // those of the text it had. With RICHTEXT, tags appear whole and count as no characters.
  // While it types, the label's typingTo is TO.
  static Tween type(Text* text, const std::string& to, float duration, bool richText = true);

  // How many letters typing FROM into TO takes: those of the longer one (tags count none).
  static int typedLetters(const std::string& from, const std::string& to, bool richText);
  // The label's text at progress T (0…1) of typing from FROM to TO; exposed for tests and for
  // callers that drive the typing themselves.
  static std::string typedAt(const std::string& from, const std::string& to, float t, bool richText);
};

}  // namespace ed
