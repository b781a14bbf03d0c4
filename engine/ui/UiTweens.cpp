/*
 * Builds tweens that change a graphic's alpha or colour, or type one text over another. Each tween
 * holds a Ref to its target and reads the start value on its first step, not when it is created.
 * Typing cuts both texts into pieces and joins the start of the new one to the rest of the old one
 * at each step.
 */
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace ed {
namespace {

// A text cut into what typing reveals one at a time: characters, and with rich text whole tags
// (which take no time).
struct Piece {
  std::string text;
  bool tag;
};

std::vector<Piece> pieces(const std::string& s, bool richText) {
  std::vector<Piece> out;
  for (size_t at = 0; at < s.size();) {
    if (richText && s[at] == '<') {
      // A '<' with no '>' after it is typed as an ordinary character. Whatever stands between the
      // two counts as a tag, whether or not its name is known.
      size_t close = s.find('>', at);
      if (close != std::string::npos) {
        out.push_back({s.substr(at, close - at + 1), true});
        at = close + 1;
        continue;
      }
    }
    size_t start = at;
    Utf8::next(s, at);
    // Copies the source bytes rather than the decoded code point, so invalid UTF-8 passes through
    // unaltered.
    out.push_back({s.substr(start, at - start), false});
  }
  return out;
}

int characters(const std::vector<Piece>& ps) {
  return int(std::count_if(ps.begin(), ps.end(), [](const Piece& p) { return !p.tag; }));
}

// The first N characters of PS (with the tags among them), or what follows them.
std::string head(const std::vector<Piece>& ps, int n) {
  std::string out;
  int seen = 0;
  for (auto& p : ps) {
    // Stops at the character after the Nth, not at the Nth itself, so tags directly behind it are
    // included: "<b>ab</b>" gives "<b>a" for 1 and the whole text for 2.
    if (!p.tag && seen == n) break;
    out += p.text;
    seen += !p.tag;
  }
  return out;
}

std::string tail(const std::vector<Piece>& ps, int n) {
  std::string out;
  int seen = 0;
  for (auto& p : ps) {
    if (!p.tag) ++seen;
    // Tags are kept even from the part already replaced, so the remaining characters keep their
    // styling: "<b>ab</b>" with 1 gives "<b>b</b>".
    if (seen > n || p.tag) out += p.text;
  }
  return out;
}

}  // namespace

Tween UiTweens::fade(Graphic* graphic, float toAlpha, float duration) {
  if (!graphic) return {};
  Ref<Graphic> ref(graphic);
  // Held by shared_ptr so that copies of the callback share one start value; it stays empty until
  // the first step.
  auto from = std::make_shared<std::optional<float>>();
  return graphic->world().tweens().custom(graphic->node(), duration, [ref, from, toAlpha](float t) {
    Graphic* g = ref.get();
    if (!g) return;
    if (!*from) *from = g->color.a;
    g->color.a = lerp(**from, toAlpha, t);
  });
}

Tween UiTweens::color(Graphic* graphic, Color to, float duration) {
  if (!graphic) return {};
  Ref<Graphic> ref(graphic);
  auto from = std::make_shared<std::optional<Color>>();
  return graphic->world().tweens().custom(graphic->node(), duration, [ref, from, to](float t) {
    Graphic* g = ref.get();
    if (!g) return;
    if (!*from) *from = g->color;
    const Color& f = **from;
    g->color = {lerp(f.r, to.r, t), lerp(f.g, to.g, t), lerp(f.b, to.b, t), lerp(f.a, to.a, t)};
  });
}

Tween UiTweens::type(Text* text, const std::string& to, float duration, bool richText) {
  if (!text) return {};
  Ref<Text> ref(text);
  auto from = std::make_shared<std::optional<std::string>>();
  return text->world().tweens().custom(text->node(), duration, [ref, from, to, richText](float t) {
    Text* label = ref.get();
    if (!label) return;
    if (!*from) *from = label->text;
    label->text = typedAt(**from, to, t, richText);
    // Cleared at the end, when the label holds the whole text.
    label->typingTo = t < 1 ? to : "";
  });
}

int UiTweens::typedLetters(const std::string& from, const std::string& to, bool richText) {
  return std::max(characters(pieces(from, richText)), characters(pieces(to, richText)));
}

std::string UiTweens::typedAt(const std::string& from, const std::string& to, float t, bool richText) {
  auto a = pieces(from, richText), b = pieces(to, richText);
  int total = std::max(characters(a), characters(b));
  // Progress is measured against the longer text. From "abcd" to "XY" at 0.5, n is 2 of 4, giving
  // "XYcd"; at 0.75 it is "XYd".
  int n = int(std::lround(std::clamp(t, 0.0f, 1.0f) * total));
  if (n >= total) return to;
  return head(b, std::min(n, characters(b))) + tail(a, n);
}

}  // namespace ed
