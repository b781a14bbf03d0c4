#pragma once
// A rectangle of one colour blended over 32-bit pixels in memory, to the byte what SDL's software
// renderer draws for a blended fill: per channel, the colour times its alpha over 255 plus the
// pixel times (255 − alpha) over 255, each quotient rounded down; the alpha byte the same with the
// alpha itself, or 0 on a surface without one. SDL does this one channel at a time with a
// division each; here four pixels go at once in SSE2 (two channels to a 32-bit word without it),
// the division replaced by shifts that give the same quotient for every product of two bytes. A
// full-canvas pop-up mask costs a few milliseconds in SDL's loop and a fraction of one here.
#include <SDL.h>

namespace ed {

class BlendedFill {
 public:
  // ARGB8888 and XRGB8888 (SDL's RGB888), the formats of our canvases; others are left to SDL.
  static bool handles(const SDL_PixelFormat& format);
  // Blends COLOR over RECT of SURFACE (a format it handles), RECT already inside it.
  static void over(SDL_Surface& surface, const SDL_Rect& rect, SDL_Color color);
};

}  // namespace ed
