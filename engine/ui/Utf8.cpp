/*
 * Reads and writes UTF-8 one code point at a time. Decoding, checking and sanitizing all walk the
 * string with next, which moves forward on bad input too, so their loops end. Encoding is built on
 * append.
 */
#include "engine/ui/Utf8.h"

namespace ed {

// The caller must ensure that at is below s.size(), since the first byte is read unchecked.
char32_t Utf8::next(std::string_view s, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(at);
  int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (extra == 0) return ++at, char32_t(b0);
  if (extra < 0 || at + extra >= s.size()) {  // a stray continuation byte or a cut-off sequence
    ++at;
    return kReplacement;
  }
  // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 continuation bytes.
  char32_t cp = b0 & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char b = byte(at + i);
    if ((b & 0xC0) != 0x80) {
      // Stops at the offending byte without consuming it, as it may begin a valid character.
      at += i;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  at += extra + 1;
  // The smallest code point that needs each length; anything lower is an overlong form, such as C0
  // 80 for zero.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  bool overlong = cp < kMinimum[extra];
  bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  return overlong || surrogate || cp > 0x10FFFF ? kReplacement : cp;
}

std::vector<char32_t> Utf8::decode(std::string_view s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (size_t at = 0; at < s.size();) out.push_back(next(s, at));
  return out;
}

void Utf8::append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string Utf8::encode(const std::vector<char32_t>& cps) {
  std::string out;
  for (char32_t cp : cps) append(out, cp);
  return out;
}

bool Utf8::valid(std::string_view s) {
  for (size_t at = 0; at < s.size();) {
    size_t before = at;
    char32_t cp = next(s, at);
    // A genuine U+FFFD in the text decodes to the same value as an error, so its bytes tell them
    // apart.
    if (cp == kReplacement && s.substr(before, at - before) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

std::string Utf8::sanitized(std::string_view s) { return valid(s) ? std::string(s) : encode(decode(s)); }

void Utf8::popBack(std::string& s) {
  if (s.empty()) return;
  // Steps back over at most three continuation bytes to the lead byte, so "é" (C3 A9) goes as a
  // whole.
  size_t at = s.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80 && s.size() - at < 4) --at;
  s.erase(at);
}

}  // namespace ed
