#include "engine/render/BlendedFill.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ed {
namespace {

// Two channels a word, in the low bytes of its halves: each product of two bytes stays below
// 65536, and (x + 1 + (x >> 8)) >> 8 is x / 255 rounded down for every x up to 255 · 255.
uint32_t blendPixel(uint32_t pixel, uint32_t inverse, uint32_t added) {
  uint32_t rb = (pixel & 0x00FF00FFu) * inverse, ag = ((pixel >> 8) & 0x00FF00FFu) * inverse;
  rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ag = ((ag + 0x00010001u + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  // The colour's share is at most alpha and the pixel's at most 255 − alpha: no byte carries.
  return (rb | (ag << 8)) + added;
}

void blendRow(uint32_t* row, int count, uint32_t inverse, uint32_t added, uint32_t kept) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i inv = _mm_set1_epi16(short(inverse)), add = _mm_set1_epi32(int(added)), keep = _mm_set1_epi32(int(kept));
  auto share = [&](__m128i channels) {
    __m128i product = _mm_mullo_epi16(channels, inv);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
  };
  for (; x + 4 <= count; x += 4) {
    __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    __m128i blended = _mm_packus_epi16(share(_mm_unpacklo_epi8(pixels, zero)), share(_mm_unpackhi_epi8(pixels, zero)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_and_si128(_mm_add_epi8(blended, add), keep));
  }
#endif
  for (; x < count; ++x) row[x] = blendPixel(row[x], inverse, added) & kept;
}

}  // namespace

bool BlendedFill::handles(const SDL_PixelFormat& f) {
  return f.BytesPerPixel == 4 && f.Rmask == 0x00FF0000u && f.Gmask == 0x0000FF00u && f.Bmask == 0x000000FFu &&
         (f.Amask == 0 || f.Amask == 0xFF000000u);
}

void BlendedFill::over(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color c) {
  auto premultiplied = [&](Uint8 v) { return uint32_t(v) * c.a / 255; };
  uint32_t added = uint32_t(c.a) << 24 | premultiplied(c.r) << 16 | premultiplied(c.g) << 8 | premultiplied(c.b);
  uint32_t kept = surface.format->Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;  // without alpha SDL writes 0 there
  auto* base = static_cast<Uint8*>(surface.pixels);
  for (int y = rect.y; y < rect.y + rect.h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(base + size_t(y) * size_t(surface.pitch)) + rect.x;
    blendRow(row, rect.w, 255u - c.a, added, kept);
  }
}

}  // namespace ed
