#pragma once
// A picture's ARGB8888 pixels blended one to a pixel over 32-bit pixels in memory, to the byte
// what SDL's software renderer draws for an unscaled copy in SDL_BLENDMODE_BLEND. SDL takes one of
// two blitters, with two formulas:
// - no colour or alpha modulation: a pixel of alpha 0 leaves the canvas as it is, one of alpha
//   255 replaces it, any other gives colour · alpha / 256 + canvas · (255 − alpha) / 256 per
//   channel, and alpha · 255 / 256 + canvas alpha · (255 − alpha) / 256 for alpha, each quotient
//   rounded down apiece;
// - modulated: the colour and alpha times their modulation over 255, the colour then times the
//   alpha over 255, plus canvas · (255 − alpha) / 255, every quotient rounded down; a canvas
//   without alpha gets 0 there.
// SDL goes one pixel at a time (the first) or one channel at a time with divisions (the second);
// here four pixels go at once in SSE2, with a plain loop where there is none. The first formula
// is that of SDL's MMX blitter, taken on x86 processors; elsewhere (the browser build) SDL blends
// unmodulated copies another way, and they are left to it.
#include <SDL.h>

#include <cstdint>

namespace ed {

class BlendedCopy {
 public:
  // Whether a copy modulated by MODULATION is drawn here as SDL draws it on this machine.
  static bool matchesSdl(SDL_Color modulation);
  // Blends the W × H pixels from FROM (rows PITCH bytes apart) over RECT of SURFACE (a format
  // BlendedFill handles), RECT inside it, modulated by MODULATION (255s: none).
  static void over(const uint32_t* from, int pitch, SDL_Surface& surface, const SDL_Rect& rect, SDL_Color modulation);
};

}  // namespace ed
