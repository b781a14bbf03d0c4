/*
 * Blends rows of 32-bit ARGB pixels onto a surface in memory, with one formula for plain copies
 * and another for copies modulated by a colour or alpha. BlendedCopy::over picks the formula once
 * per copy and then works row by row, four pixels at a time in SSE2 and the rest singly. The
 * vector and scalar versions of a formula must round alike, or the last pixels of a row would
 * differ from their neighbours. matchesSdl tells beforehand whether the result equals SDL's.
 */
#include "engine/render/BlendedCopy.h"

#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ed {
namespace {

uint32_t channelOf(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }

// Both products are shifted down before they are added, so the rounding is part of the result: at
// alpha 128 a channel of 200 over 100 gives 25600 >> 8 = 100 plus 12700 >> 8 = 49, together 149.
// The early returns are needed, as the formula at alpha 255 would turn 255 into 254.
uint32_t unmodulated(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = ((255 * a) >> 8) + ((channelOf(d, 24) * (255 - a)) >> 8);
  for (int shift : {16, 8, 0}) out = out << 8 | (((channelOf(s, shift) * a) >> 8) + ((channelOf(d, shift) * (255 - a)) >> 8));
  return out;
}

uint32_t modulated(uint32_t s, uint32_t d, SDL_Color m, uint32_t kept) {
  uint32_t a = channelOf(s, 24) * m.a / 255;
  uint32_t out = a + (255 - a) * channelOf(d, 24) / 255;
  const Uint8 mods[] = {m.r, m.g, m.b};
  for (int i = 0; i < 3; ++i) {
    int shift = 16 - 8 * i;
    // Evaluated left to right, rounding down at each division: 200 with modulation 128 is 100, and
    // times an alpha of 64 it is 25. Merging the divisions would change some results.
    uint32_t c = channelOf(s, shift) * mods[i] / 255 * a / 255;
    out = out << 8 | (c + (255 - a) * channelOf(d, shift) / 255);
  }
  return out & kept;
}

#if defined(__SSE2__)
// Each pixel's alpha in all four of its 16-bit lanes.
__m128i alphas(__m128i pixels16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
// x / 255 rounded down, for x up to 255 · 255.
__m128i by255(__m128i x) {
  // Even the largest input stays within 16 bits: 65025 + 1 + 254 = 65280, which shifts down to
  // 255.
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// ALPHA in the colour lanes, 255 in the alpha lanes: what a pixel's channels are multiplied by.
__m128i colourTimes(__m128i alpha) {
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1), alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  return _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaLanes);
}

// Takes two pixels widened to 16 bits a channel. Alpha 0 and 255 come out slightly off here, so
// the caller has to put those pixels back.
__m128i unmodulatedHalf(__m128i s, __m128i d) {
  __m128i a = alphas(s);
  __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, colourTimes(a)), 8), _mm_srli_epi16(_mm_mullo_epi16(d, inverse), 8));
}

// The first step scales the alpha lane too, so the alphas read after it are already modulated.
__m128i modulatedHalf(__m128i s, __m128i d, __m128i modulation) {
  s = by255(_mm_mullo_epi16(s, modulation));
  __m128i a = alphas(s);
  __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(by255(_mm_mullo_epi16(s, colourTimes(a))), by255(_mm_mullo_epi16(d, inverse)));
}
#endif

void unmodulatedRow(const uint32_t* from, uint32_t* to, int count) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(int(0xFF000000u));
  for (; x + 4 <= count; x += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    __m128i a = _mm_and_si128(s, alphaMask);
    __m128i clear = _mm_cmpeq_epi32(a, zero), solid = _mm_cmpeq_epi32(a, alphaMask);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // a transparent stretch: nothing changes
    if (_mm_movemask_epi8(solid) == 0xFFFF) {  // an opaque one: the picture's pixels as they are
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), s);
      continue;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
    __m128i blended = _mm_packus_epi16(unmodulatedHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       unmodulatedHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    // Transparent pixels take the canvas and opaque ones the source, as the early returns of the
    // scalar version do; the blend stays only where neither mask is set.
    __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s));
    blended = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, solid), blended), kept);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), blended);
  }
#endif
  for (; x < count; ++x) to[x] = unmodulated(from[x], to[x]);
}

void modulatedRow(const uint32_t* from, uint32_t* to, int count, SDL_Color m, uint32_t kept) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), keep = _mm_set1_epi32(int(kept)), alphaMask = _mm_set1_epi32(int(0xFF000000u));
  // Arguments run from the highest lane down, matching the order alpha, red, green, blue of an
  // unpacked ARGB pixel.
  const __m128i modulation = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
  for (; x + 4 <= count; x += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    // Transparent pixels leave the canvas as it is, but for the alpha byte a canvas without alpha
    // gets 0 in.
    if (kept == 0xFFFFFFFFu && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), zero)) == 0xFFFF) continue;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
    __m128i blended = _mm_packus_epi16(modulatedHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), modulation),
                                       modulatedHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), modulation));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_and_si128(blended, keep));
  }
#endif
  for (; x < count; ++x) to[x] = modulated(from[x], to[x], m, kept);
}

bool unmodulated(SDL_Color m) { return m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255; }

}  // namespace

bool BlendedCopy::matchesSdl(SDL_Color m) {
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
  static const bool mmx = SDL_HasMMX();
  return mmx || !unmodulated(m);
#else
  return !unmodulated(m);
#endif
}

void BlendedCopy::over(const uint32_t* from, int pitch, SDL_Surface& surface, const SDL_Rect& rect, SDL_Color m) {
  bool plain = unmodulated(m);
  // Only the modulated path applies this mask; plain rows write the alpha byte as their formula
  // gives it.
  uint32_t kept = surface.format->Amask ? 0xFFFFFFFFu : 0x00FFFFFFu;
  auto* base = static_cast<Uint8*>(surface.pixels);
  for (int y = 0; y < rect.h; ++y) {
    const auto* source = reinterpret_cast<const uint32_t*>(reinterpret_cast<const Uint8*>(from) + size_t(y) * size_t(pitch));
    auto* row = reinterpret_cast<uint32_t*>(base + size_t(rect.y + y) * size_t(surface.pitch)) + rect.x;
    if (plain) unmodulatedRow(source, row, rect.w);
    else modulatedRow(source, row, rect.w, m, kept);
  }
}

}  // namespace ed
