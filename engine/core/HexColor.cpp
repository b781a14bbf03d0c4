/*
 * Turns "#rrggbb" or "#rrggbbaa" text into a Color with channels from 0 to 1, or nothing if the
 * length or a digit is wrong.
 */
#include "engine/core/HexColor.h"

namespace ed {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> colorFromHex(std::string_view s) {
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return std::nullopt;
  float c[4] = {1, 1, 1, 1};
  // Takes two digits per channel: "#ff8000" gives 1, 128/255 (about 0.502) and 0, with alpha left
  // at 1.
  for (size_t i = 1, k = 0; i + 1 < s.size(); i += 2, ++k) {
    int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    c[k] = float(hi * 16 + lo) / 255.0f;
  }
  return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace ed
