#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/BlendedCopy.h"
#include "engine/render/BlendedFill.h"

namespace ed {

// The surface to draw into now, what SDL queued drawn into it; nullptr where SDL is to draw.
SDL_Surface* SoftwareCanvas::target() {
  if (!pixels_ || SDL_GetRenderTarget(renderer_)) return nullptr;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  if (sx != 1 || sy != 1) return nullptr;
  SDL_Surface* s = pixels_();
  if (!s || !s->pixels || SDL_MUSTLOCK(s) || !BlendedFill::handles(*s->format)) return nullptr;
  SDL_RenderFlush(renderer_);
  return s;
}

// Where the software renderer lets a drawing reach: the clip rectangle, which is relative to the
// viewport, inside the viewport, inside the surface.
SDL_Rect SoftwareCanvas::clip(const SDL_Surface& surface) const {
  SDL_Rect viewport = this->viewport(), limit{0, 0, surface.w, surface.h};
  SDL_Rect area = viewport;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderGetClipRect(renderer_, &area);
    area.x += viewport.x, area.y += viewport.y;
    if (!SDL_IntersectRect(&area, &viewport, &area)) return {};
  }
  return SDL_IntersectRect(&area, &limit, &area) ? area : SDL_Rect{};
}

SDL_Rect SoftwareCanvas::viewport() const {
  SDL_Rect v;
  SDL_RenderGetViewport(renderer_, &v);
  return v;
}

bool SoftwareCanvas::blendFill(const SDL_FRect& dst, SDL_Color color) {
  SDL_Surface* surface = target();
  if (!surface) return false;
  // The software renderer cuts the rectangle's corner and size to whole pixels toward zero, and
  // never to nothing.
  SDL_Rect viewport = this->viewport();
  SDL_Rect rect{viewport.x + int(dst.x), viewport.y + int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
  SDL_Rect area = clip(*surface);
  if (SDL_IntersectRect(&rect, &area, &rect)) BlendedFill::over(*surface, rect, color);
  return true;
}

bool SoftwareCanvas::blendCopy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst) {
  SDL_BlendMode mode;
  Uint32 format = 0;
  int access = 0;
  SDL_Rect part{0, 0, 0, 0};
  if (SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_BLEND ||
      SDL_QueryTexture(texture, &format, &access, &part.w, &part.h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  SDL_Color m;
  SDL_GetTextureColorMod(texture, &m.r, &m.g, &m.b);
  SDL_GetTextureAlphaMod(texture, &m.a);
  if (!BlendedCopy::matchesSdl(m)) return false;
  // SDL cuts the part to the texture, and copies texel for pixel only when the destination's size
  // cut to whole pixels is the part's.
  if (src && !SDL_IntersectRect(src, &part, &part)) return true;  // nothing of the texture: nothing drawn
  if (int(dst.w) != part.w || int(dst.h) != part.h) return false;
  SDL_Surface* surface = target();
  void* pixels = nullptr;
  int pitch = 0;
  if (!surface || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  // As SDL's blit: the destination's corner cut to whole pixels toward zero, then what falls
  // outside the clip cut off both the destination and the part.
  SDL_Rect viewport = this->viewport(), area = clip(*surface);
  SDL_Rect to{viewport.x + int(dst.x), viewport.y + int(dst.y), part.w, part.h};
  if (int d = area.x - to.x; d > 0) to.x += d, part.x += d, to.w -= d;
  if (int d = to.x + to.w - area.x - area.w; d > 0) to.w -= d;
  if (int d = area.y - to.y; d > 0) to.y += d, part.y += d, to.h -= d;
  if (int d = to.y + to.h - area.y - area.h; d > 0) to.h -= d;
  if (to.w > 0 && to.h > 0) {
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(pixels) + size_t(part.y) * size_t(pitch)) + part.x;
    BlendedCopy::over(from, pitch, *surface, to, m);
  }
  SDL_UnlockTexture(texture);
  return true;
}

SDL_Texture* SoftwareCanvas::textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_RendererInfo info;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(surface) || SDL_GetRendererInfo(renderer, &info) != 0 ||
      !(info.flags & SDL_RENDERER_SOFTWARE))
    return SDL_CreateTextureFromSurface(renderer, surface);
  SDL_Texture* t = SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (!t) return nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetSurfaceBlendMode(surface, &mode);
  SDL_GetSurfaceColorMod(surface, &r, &g, &b);
  SDL_GetSurfaceAlphaMod(surface, &a);
  if (SDL_UpdateTexture(t, nullptr, surface->pixels, surface->pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, mode);
  SDL_SetTextureColorMod(t, r, g, b);
  SDL_SetTextureAlphaMod(t, a);
  return t;
}

}  // namespace ed
