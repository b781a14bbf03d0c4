#pragma once
// The bytes of a PNG (of one colour), for tests that need a real picture file.
#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace ed::test {

// The PNG of surface S.
inline std::string pngOf(SDL_Surface* s) {
  std::string bytes;
  SDL_RWops* rw = SDL_RWFromFP(tmpfile(), SDL_TRUE);
  if (IMG_SavePNG_RW(s, rw, 0) == 0) {
    Sint64 size = SDL_RWtell(rw);
    bytes.resize(size_t(size));
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_RWread(rw, bytes.data(), 1, size_t(size));
  }
  SDL_RWclose(rw);
  return bytes;
}

// W × H pixels of 0xAARRGGBB.
inline std::string solidPng(int w, int h, Uint32 argb) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, argb);
  std::string bytes = pngOf(s);
  SDL_FreeSurface(s);
  return bytes;
}

}  // namespace ed::test
