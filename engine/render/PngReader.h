#pragma once
// PNG bytes decoded by libpng straight into a surface in the pixel format drawing uses
// (PictureCache::kPixelFormat): libpng expands palettes, low bit depths, grey and single-colour
// transparency, cuts 16-bit channels to their high byte, adds an opaque alpha where the picture has
// none and orders the channels as the texture wants them, writing each row into the surface the
// texture is made from. No second pass converts the pixels and no second buffer holds them.
// Whether every pixel is opaque is known from the file (no alpha, no transparent colour) or found
// row by row as the rows are decoded.
#include <SDL.h>

#include <string>
#include <string_view>

namespace ed {

class PngReader {
 public:
  struct Result {
    SDL_Surface* surface = nullptr;  // the caller frees it; nullptr: ERROR says why
    bool opaque = false;
    std::string error;
  };
  static bool isPng(std::string_view bytes);
  // Pictures wider or taller than MAXSIDE, or of more than MAXPIXELS pixels, are refused before
  // any pixel memory is taken.
  static Result read(std::string_view bytes, int maxSide, long long maxPixels);
};

}  // namespace ed
