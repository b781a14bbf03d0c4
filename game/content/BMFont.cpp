/*
 * Turns the text of a bitmap font description into the tables of a BMFont. The text is cut at
 * newlines and each line goes to one FontReader, which splits it with a fresh LineReader and
 * stores the values it knows under the line's tag; unknown tags and keys are passed over. The
 * string views point into the caller's text, which must stay alive during the parse, while strings
 * kept in the font are copied. Whether the result is usable is decided only after the last line.
 */
#include "game/content/BMFont.h"

#include <charconv>

#include "engine/log/Log.h"

namespace {

// Walks one line: the tag, then key=value pairs.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  std::string_view tag() {
    skipSpaces();
    size_t start = pos_;
    while (pos_ < line_.size() && !isSpace(line_[pos_])) ++pos_;
    return line_.substr(start, pos_ - start);
  }

  // False only at the end of the line. A word without '=' comes back as a key with an empty value,
  // so it doesn't stop the pairs after it. For face="My Font" size=32 the calls give face and My
  // Font, then size and 32.
  bool next(std::string_view& key, std::string_view& value) {
    skipSpaces();
    if (pos_ >= line_.size()) return false;
    size_t start = pos_;
    while (pos_ < line_.size() && line_[pos_] != '=' && !isSpace(line_[pos_])) ++pos_;
    key = line_.substr(start, pos_ - start);
    value = {};
    if (pos_ >= line_.size() || line_[pos_] != '=') return true;
    ++pos_;
    if (pos_ < line_.size() && line_[pos_] == '"') {
      size_t close = line_.find('"', pos_ + 1);
      // Without a closing quote the value runs to the end of the line, and the next call then
      // returns false.
      if (close == std::string_view::npos) close = line_.size();
      value = line_.substr(pos_ + 1, close - pos_ - 1);
      pos_ = close < line_.size() ? close + 1 : close;
      return true;
    }
    start = pos_;
    while (pos_ < line_.size() && !isSpace(line_[pos_])) ++pos_;
    value = line_.substr(start, pos_ - start);
    return true;
  }

 private:
  // '\r' counts as a space so that in a text with CRLF line ends the last value doesn't carry it;
  // number would refuse "32\r".
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }
  void skipSpaces() {
    while (pos_ < line_.size() && isSpace(line_[pos_])) ++pos_;
  }
  std::string_view line_;
  size_t pos_ = 0;
};

class FontReader {
 public:
  FontReader(BMFont& font, std::string_view name) : font_(font), name_(name) {}

  void line(std::string_view text) {
    LineReader reader(text);
    std::string_view tag = reader.tag();
    std::string_view key, value;
    if (tag == "info") {
      while (reader.next(key, value)) {
        if (key == "face") font_.face = std::string(value);
        else if (key == "size") font_.size = number(value);
      }
    } else if (tag == "common") {
      sawCommon_ = true;
      while (reader.next(key, value)) {
        if (key == "lineHeight") font_.lineHeight = number(value);
        else if (key == "base") font_.base = number(value);
        else if (key == "scaleW") font_.scaleW = number(value);
        else if (key == "scaleH") font_.scaleH = number(value);
      }
    } else if (tag == "page") {
      // A page line without an id keeps -1 and is dropped below; an id that isn't a number reads
      // as 0 and names page 0.
      int id = -1;
      std::string file;
      while (reader.next(key, value)) {
        if (key == "id") id = number(value);
        else if (key == "file") file = std::string(value);
      }
      // Page ids index the list; a description names a handful, so refuse absurd ids.
      if (id >= 0 && id < 256) {
        // Pages may come in any order: id 2 on an empty list makes it three long, with empty names
        // at 0 and 1 until their lines come.
        if (size_t(id) >= font_.pages.size()) font_.pages.resize(size_t(id) + 1);
        font_.pages[size_t(id)] = std::move(file);
      }
    } else if (tag == "char") {
      BMFont::Glyph g;
      while (reader.next(key, value)) {
        if (key == "id") g.id = number(value);
        else if (key == "x") g.x = number(value);
        else if (key == "y") g.y = number(value);
        else if (key == "width") g.width = number(value);
        else if (key == "height") g.height = number(value);
        else if (key == "xoffset") g.xoffset = number(value);
        else if (key == "yoffset") g.yoffset = number(value);
        else if (key == "xadvance") g.xadvance = number(value);
        else if (key == "page") g.page = number(value);
      }
      font_.glyphs.push_back(g);
    } else if (tag == "kerning") {
      BMFont::Kerning k;
      while (reader.next(key, value)) {
        if (key == "first") k.first = number(value);
        else if (key == "second") k.second = number(value);
        else if (key == "amount") k.amount = number(value);
      }
      font_.kernings.push_back(k);
    }
  }

  bool finish() {
    if (badNumbers_ > 0)
      ed::Log::warning(std::string(name_) + ": " + std::to_string(badNumbers_) + " values are not numbers, read as 0");
    // Bad numbers alone don't fail the parse, but a texture size that read as 0 does. Users divide
    // by these sizes, so both must be above 0.
    if (!sawCommon_ || font_.scaleW <= 0 || font_.scaleH <= 0) {
      ed::Log::warning(std::string(name_) + ": no \"common\" line with the texture size, not a BMFont description");
      return false;
    }
    return true;
  }

 private:
  int number(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole value must be consumed: "12px", "1.5", "+3", an empty value and one too large for
    // int all count as bad.
    if (ec != std::errc() || end != text.data() + text.size()) {
      ++badNumbers_;
      return 0;
    }
    return value;
  }

  BMFont& font_;
  std::string_view name_;
  bool sawCommon_ = false;
  int badNumbers_ = 0;
};

}  // namespace

// Starts from an empty font, so nothing of an earlier parse stays. On false the font still holds
// whatever its lines supplied.
bool BMFont::parse(std::string_view name, std::string_view text) {
  *this = BMFont();
  FontReader reader(*this, name);
  while (!text.empty()) {
    size_t end = text.find('\n');
    reader.line(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return reader.finish();
}

// A linear search, so of two glyphs with the same id the first written wins. The pointer leads
// into glyphs and is void after another parse; null means the font lacks the character.
const BMFont::Glyph* BMFont::glyph(int id) const {
  for (const Glyph& g : glyphs)
    if (g.id == id) return &g;
  return nullptr;
}
