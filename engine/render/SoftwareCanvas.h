#pragma once
// The pixels a software renderer draws into (the headless surface, or the window's when SDL draws
// it in software), handed over by the platform, so that blends SDL's software renderer does slowly
// are done on them by our own loops instead, to the byte what SDL would have drawn. Only where the
// renderer draws straight into them as they are: not into a target texture (the kept drawing
// under a frame), nor through a scaled output, nor in pixel formats our loops do not know; there
// the drawing stays SDL's. What SDL has queued is drawn first, so the order of drawing holds.
#include <SDL.h>

#include <functional>
#include <utility>

namespace ed {

class SoftwareCanvas {
 public:
  // Answers the pixels the renderer draws into now (a window's change as it is resized).
  using Pixels = std::function<SDL_Surface*()>;

  explicit SoftwareCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}
  void drawInto(Pixels pixels) { pixels_ = std::move(pixels); }

  // What SDL_RenderFillRectF(DST) draws in SDL_BLENDMODE_BLEND with COLOR; false when it is left
  // to SDL (nothing handed over, or drawing elsewhere).
  bool blendFill(const SDL_FRect& dst, SDL_Color color);
  // What SDL_RenderCopyF(TEXTURE, SRC, DST) draws when it copies one texel to a pixel, in
  // SDL_BLENDMODE_BLEND with the texture's modulation; false when it is left to SDL (as
  // blendFill, and a copy scaled, of a texture whose pixels cannot be read (see textureOf), or
  // that SDL blends otherwise on this machine: BlendedCopy::matchesSdl).
  bool blendCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst);

  // A texture of SURFACE's pixels as SDL_CreateTextureFromSurface makes it, but on a software
  // renderer one whose pixels blendCopy can read (a streaming texture: SDL's software renderer
  // keeps the same pixels either way, while a GPU renderer would keep a second copy of them).
  static SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface* surface);

 private:
  SDL_Surface* target();
  SDL_Rect clip(const SDL_Surface& surface) const;
  SDL_Rect viewport() const;

  SDL_Renderer* renderer_;
  Pixels pixels_;
};

}  // namespace ed
