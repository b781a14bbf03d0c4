#include "engine/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace ed {
namespace {

// Characters after which (and before which) a line may break without a space: CJK scripts.
bool breaksAround(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// What must not begin a line (closing punctuation, Japanese small kana and the long-vowel mark):
// it stays with the character before it.
bool noLineStart(char32_t cp) {
  static const std::u32string kClosers =
      U"，。、！？：；）」』】〕〉》”’…ー・,.!?:;)]}%ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
  return kClosers.find(cp) != std::u32string::npos;
}

// What must not end a line (opening brackets and quotes): it goes with the character after it.
bool noLineEnd(char32_t cp) {
  static const std::u32string kOpeners = U"（「『【〔〈《“‘([{";
  return kOpeners.find(cp) != std::u32string::npos;
}

bool isSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Full-width closing marks: Japanese and simplified Chinese faces draw them in the first half of
// their advance and leave the second half blank.
bool closingMark(char32_t cp) {
  static const std::u32string kMarks = U"。、，．）」』】〕〉》］｝";
  return kMarks.find(cp) != std::u32string::npos;
}

char32_t lastCodepoint(const std::string& s) {
  char32_t cp = 0;
  for (size_t at = 0; at < s.size();) cp = Utf8::next(s, at);
  return cp;
}

// The pixels of TEXT's advance that pushing a line in may take: the blank half of a closing mark
// ending it, as a typesetter sets such a mark at half width. Only where the face has put the
// mark's ink in the first half (a Traditional Chinese face centres its full stop), so no ink is
// covered or leaves the box.
int blankOf(TTF_Font* font, const std::string& text) {
  char32_t cp = lastCodepoint(text);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (!closingMark(cp) || TTF_GlyphMetrics32(font, Uint32(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
  int kept = (advance + 1) / 2;
  return maxx <= kept ? advance - kept : 0;
}

struct Atom {
  size_t run;
  std::string text;
  size_t first = 0;  // where its first character is among the text's characters (tags not counted)
  bool space = false;
  bool newline = false;
  int width = 0;
  int blank = 0;    // of its width, what pushing in may take (blankOf)
  int squeeze = 0;  // what pushing in took: the atoms after it move left by as much
};

struct Line {
  std::vector<Atom> atoms;
  int width = 0;  // as drawn: the atoms' widths less what pushing in took
  int height = 0;
  int ascent = 0;
  bool full = false;  // pushed in, so nothing more goes on it
};

// Pushing in (追い込み): ATOM, which ends in a closing mark and would pass the line's end by OVER
// pixels, stays on LINE when the marks' blank halves make room. Its own mark gives its blank
// first: set at half width at the line's end, its blank stands past the end. Whatever is still
// missing comes from the marks inside the line, shared in proportion to their blanks. Otherwise
// the line stays as it is and the atom begins the next one (pushing out).
bool pushIn(Line& line, Atom atom, int over) {
  if (atom.blank == 0) return false;
  int inner = 0;
  for (const Atom& a : line.atoms) inner += a.blank;
  if (over > atom.blank + inner) return false;
  atom.squeeze = std::min(over, atom.blank);
  int rest = over - atom.squeeze;
  for (Atom& a : line.atoms) {
    if (rest == 0 || a.blank == 0) continue;
    a.squeeze = (rest * a.blank + inner - 1) / inner;  // never more than its blank: REST ≤ INNER
    rest -= a.squeeze;
    inner -= a.blank;
  }
  line.atoms.push_back(atom);
  line.width += atom.width - over;
  line.full = true;
  return true;
}

std::vector<Atom> atomsOf(const std::vector<TextRun>& runs) {
  std::vector<Atom> atoms;
  size_t characters = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    Atom word{r, "", 0, false, false, 0};
    bool opening = false;  // the word ends in an opening bracket, which keeps to what follows
    auto flush = [&] {
      if (!word.text.empty()) atoms.push_back(word);
      word.text.clear();
    };
    for (size_t at = 0; at < s.size(); ++characters) {
      size_t start = at;
      char32_t cp = Utf8::next(s, at);
      std::string ch = s.substr(start, at - start);
      if (word.text.empty()) word.first = characters;
      if (cp == '\r') continue;
      if (cp == '\n') {
        flush();
        atoms.push_back({r, "", characters, false, true, 0});
      } else if (isSpace(cp)) {
        flush();
        atoms.push_back({r, cp == '\t' ? "    " : ch, characters, true, false, 0});
      } else if (noLineStart(cp) && word.text.empty() && !atoms.empty() && !atoms.back().space && !atoms.back().newline &&
                 atoms.back().run == r) {
        atoms.back().text += ch;
      } else if (noLineEnd(cp)) {
        if (!opening && breaksAround(cp)) flush();  // a full-width bracket may begin a line; "f(x)" stays whole
        word.text += ch;  // the characters after it join it
        opening = true;
        continue;
      } else if (breaksAround(cp)) {
        if (!opening) flush();
        word.text += ch;
        flush();
      } else {
        word.text += ch;
      }
      opening = false;
    }
    flush();
  }
  return atoms;
}

// How many characters (tags not counted) the first SHOWNBYTES bytes of TEXT hold.
size_t charactersIn(const std::string& text, size_t shownBytes, bool richText) {
  if (shownBytes >= text.size()) return SIZE_MAX;
  size_t n = 0;
  for (const TextRun& r : RichText::parse(Utf8::sanitized(std::string_view(text).substr(0, shownBytes)), richText))
    n += Utf8::decode(r.text).size();
  return n;
}

// What of A shows when the text's first SHOWN characters do; a tab's spaces show together.
std::string shownPart(const Atom& a, size_t shown) {
  if (a.first >= shown) return "";
  if (a.space) return a.text;
  size_t at = 0;
  for (size_t k = a.first; k < shown && at < a.text.size(); ++k) Utf8::next(a.text, at);
  return a.text.substr(0, at);
}

}  // namespace

RenderedText TextRenderer::render(const TextParams& p) {
  if (!fonts_.usable() || p.text.empty()) return {};
  std::string text = p.text;
  if (!Utf8::valid(text)) {
    Log::warning("Text: invalid UTF-8 in \"" + Utf8::sanitized(text) + "\", drawn with replacement characters");
    text = Utf8::sanitized(text);
  }
  std::vector<TextRun> runs = RichText::parse(text, p.richText);
  size_t shown = charactersIn(p.text, p.shownBytes, p.richText);
  auto runPixels = [&](const TextRun& r) {
    return r.size > 0 ? std::max(1, int(std::lround(r.size * p.pixelsPerUnit))) : p.fontPixels;
  };
  bool full = fonts_.needsFullFont(text);  // the whole text in one font, so its lines match
  auto fontOf = [&](const TextRun& r) { return fonts_.font(runPixels(r), r.bold || p.bold, r.italic, full); };

  std::vector<Atom> atoms = atomsOf(runs);
  for (Atom& a : atoms) {
    int w = 0, h = 0;
    if (a.newline) continue;
    TTF_Font* f = fontOf(runs[a.run]);
    if (TTF_SizeUTF8(f, a.text.c_str(), &w, &h) == 0) a.width = w;
    if (!a.space) a.blank = std::min(a.width, blankOf(f, a.text));
  }

  // Greedy filling: a line breaks before the atom that would pass the box's width, unless pushing
  // in keeps it ("す。" then stays on the full line instead of making a line of its own).
  int limit = p.wrap ? std::max(1, int(std::floor(p.boxWidth))) : 1 << 30;
  std::vector<Line> lines(1);
  for (const Atom& a : atoms) {
    Line* line = &lines.back();
    if (a.newline) {
      lines.emplace_back();
      continue;
    }
    int over = line->width + a.width - limit;
    if ((line->full || over > 0) && !line->atoms.empty()) {
      if (!line->full && pushIn(*line, a, over)) continue;
      lines.emplace_back();
      line = &lines.back();
    }
    if (a.space && line->atoms.empty() && lines.size() > 1 && !lines[lines.size() - 2].atoms.empty()) continue;
    line->atoms.push_back(a);
    line->width += a.width;
  }
  for (Line& line : lines) {  // spaces at a wrapped line's end take no room
    while (!line.atoms.empty() && line.atoms.back().space) line.width -= line.atoms.back().width, line.atoms.pop_back();
  }

  TTF_Font* base = fonts_.font(p.fontPixels, p.bold, false, full);
  int baseSkip = TTF_FontLineSkip(base), baseAscent = TTF_FontAscent(base);
  int totalHeight = 0, maxWidth = 0;
  for (Line& line : lines) {
    line.height = baseSkip;
    line.ascent = baseAscent;
    for (const Atom& a : line.atoms) {
      TTF_Font* f = fontOf(runs[a.run]);
      line.height = std::max(line.height, TTF_FontLineSkip(f));
      line.ascent = std::max(line.ascent, TTF_FontAscent(f));
    }
    line.height = std::max(1, int(std::lround(line.height * p.lineSpacing)));
    totalHeight += line.height;
    maxWidth = std::max(maxWidth, line.width);
  }
  if (maxWidth <= 0 || totalHeight <= 0) return {};

  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, maxWidth, totalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return {};
  SDL_FillRect(out, nullptr, 0);
  int column = int(p.anchor) % 3;  // 0 left, 1 centre, 2 right
  int row = int(p.anchor) / 3;     // 0 upper, 1 middle, 2 lower
  int y = 0;
  for (const Line& line : lines) {
    int x = (maxWidth - line.width) * column / 2;
    for (size_t i = 0; i < line.atoms.size();) {
      // One render call per stretch of the same run, up to a mark pushing in narrowed.
      size_t run = line.atoms[i].run;
      std::string piece;
      int width = 0;
      while (i < line.atoms.size() && line.atoms[i].run == run) {
        const Atom& a = line.atoms[i++];
        piece += shownPart(a, shown);
        width += a.width - a.squeeze;
        if (a.squeeze > 0) break;
      }
      const TextRun& r = runs[run];
      TTF_Font* f = fontOf(r);
      Color c = p.silhouette ? Color{1, 1, 1, 1} : r.color.value_or(p.color);
      SDL_Color sc{Uint8(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255)), Uint8(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255)),
                   Uint8(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255)),
                   Uint8(std::lround(std::clamp(p.silhouette || !r.color ? 1.0f : c.a, 0.0f, 1.0f) * 255))};
      if (SDL_Surface* glyphs = piece.empty() ? nullptr : TTF_RenderUTF8_Blended(f, piece.c_str(), sc)) {
        if (sc.a < 255) SDL_SetSurfaceAlphaMod(glyphs, sc.a);
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);  // copied as they are: no dark fringes
        SDL_Rect at{x, y + line.ascent - TTF_FontAscent(f), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, out, &at);
        SDL_FreeSurface(glyphs);
      }
      x += width;
    }
    y += line.height;
  }
  RenderedText result;
  result.surface = out;
  result.x = (p.boxWidth - float(maxWidth)) * float(column) / 2;
  result.y = (p.boxHeight - float(totalHeight)) * float(row) / 2;
  return result;
}

}  // namespace ed
