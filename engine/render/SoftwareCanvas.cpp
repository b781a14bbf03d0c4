#include "engine/render/SoftwareCanvas.h"

#include <algorithm>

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
  SDL_Rect viewport, limit{0, 0, surface.w, surface.h};
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_Rect area = viewport;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_RenderGetClipRect(renderer_, &area);
    area.x += viewport.x, area.y += viewport.y;
    if (!SDL_IntersectRect(&area, &viewport, &area)) return {};
  }
  return SDL_IntersectRect(&area, &limit, &area) ? area : SDL_Rect{};
}

bool SoftwareCanvas::blendFill(const SDL_FRect& dst, SDL_Color color) {
  SDL_Surface* surface = target();
  if (!surface) return false;
  // The software renderer cuts the rectangle's corner and size to whole pixels toward zero, and
  // never to nothing.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_Rect rect{viewport.x + int(dst.x), viewport.y + int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
  SDL_Rect area = clip(*surface);
  if (SDL_IntersectRect(&rect, &area, &rect)) BlendedFill::over(*surface, rect, color);
  return true;
}

}  // namespace ed
