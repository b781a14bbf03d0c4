/*
 * Reads a picture's width and height from the leading bytes of a PNG or JPEG, trying PNG first.
 * Input that is neither, ends before the size or gives a zero side answers nullopt.
 */
#include "engine/resources/PictureHeader.h"

#include <cstdint>

namespace ed {
namespace {

uint32_t bigEndian(std::string_view b, size_t at, int bytes) {
  // The cast matters where char is signed: a byte such as 0xF0 would otherwise be sign-extended
  // and fill the higher bits.
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | uint8_t(b[at + i]);
  return v;
}

}  // namespace

std::optional<Vec2> PictureHeader::size(std::string_view bytes) {
  if (auto s = pngSize(bytes)) return s;
  return jpegSize(bytes);
}

std::optional<Vec2> PictureHeader::pngSize(std::string_view b) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
  uint32_t w = bigEndian(b, 16, 4), h = bigEndian(b, 20, 4);
  if (w == 0 || h == 0) return std::nullopt;
  return Vec2{float(w), float(h)};
}

// Walks the marker segments up to the first start-of-frame, which carries the size.
std::optional<Vec2> PictureHeader::jpegSize(std::string_view b) {
  if (b.size() < 4 || uint8_t(b[0]) != 0xFF || uint8_t(b[1]) != 0xD8) return std::nullopt;
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (uint8_t(b[at]) != 0xFF) return std::nullopt;
    uint8_t marker = uint8_t(b[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    uint32_t length = bigEndian(b, at + 2, 2);
    bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > b.size()) return std::nullopt;
      uint32_t h = bigEndian(b, at + 5, 2), w = bigEndian(b, at + 7, 2);
      if (w == 0 || h == 0) return std::nullopt;
      return Vec2{float(w), float(h)};
    }
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes but not the marker's two, so a length of 16 moves 18
    // bytes on.
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace ed
