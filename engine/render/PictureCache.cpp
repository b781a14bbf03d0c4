#include "engine/render/PictureCache.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/PictureHeader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace ed {
namespace {

bool isSvg(const std::string& bytes) {
  size_t head = std::min<size_t>(bytes.size(), 1024);
  return bytes.substr(0, head).find("<svg") != std::string::npos;
}

// Painted rooms are usually PNGs without transparency, and rasterised SVG rooms cover every
// pixel: knowing it lets them be copied instead of blended.
bool fullyOpaque(SDL_Surface* s) {
  if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return s->format->palette == nullptr && !SDL_HasColorKey(s);
  if (s->format->BytesPerPixel != 4) return false;
  SDL_LockSurface(s);
  bool opaque = true;
  Uint32 mask = s->format->Amask;
  for (int y = 0; y < s->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & mask) != mask) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

bool withinCaps(int w, int h) {
  return w > 0 && h > 0 && w <= PictureCache::kMaxSide && h <= PictureCache::kMaxSide &&
         int64_t(w) * h <= PictureCache::kMaxPixels;
}

// SVGs are rasterised at the size they appear, rounded up to a step, so small size changes
// reuse the same texture.
Vec2 svgBucket(Vec2 px) {
  auto up = [](float v) { return std::clamp(std::ceil(std::max(v, 1.0f) / 16) * 16, 16.0f, float(PictureCache::kMaxSide)); };
  float w = up(px.x), h = up(px.y);
  float over = float(w * h) / float(PictureCache::kMaxPixels);
  if (over > 1) w = std::floor(w / std::sqrt(over)), h = std::floor(h / std::sqrt(over));
  return {w, h};
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {
  // Pixel buffers are megabytes each and come and go as rooms are visited: have the allocator
  // map them from the system and give them back when freed, instead of keeping them in a heap
  // that only grows.
  static const bool mapped = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
  (void)mapped;
  static bool imageReady = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
  if (!imageReady) Log::error(std::string("pictures: SDL_image does not start: ") + IMG_GetError());
}

PictureCache::~PictureCache() { clear(); }

void PictureCache::clear() {
  for (auto& [key, p] : pictures_) release(p);
  pictures_.clear();
  bytes_ = 0;
}

void PictureCache::release(Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.silhouette) SDL_DestroyTexture(p.silhouette);
  p.texture = p.silhouette = nullptr;
}

SDL_Surface* PictureCache::decode(const std::string& bytes, const std::string& name, std::optional<Vec2> svgPixels) {
  if (bytes.empty()) {
    Log::warning("picture is empty: " + name);
    return nullptr;
  }
  bool svg = isSvg(bytes);
  if (!svg) {
    auto size = PictureHeader::size(bytes);
    if (!size) {
      Log::warning("picture is not a readable PNG or JPEG: " + name);
      return nullptr;
    }
    if (!withinCaps(int(size->x), int(size->y))) {
      Log::warning("picture is too large to draw (" + std::to_string(int(size->x)) + "×" + std::to_string(int(size->y)) +
                   "): " + name);
      return nullptr;
    }
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* s = nullptr;
  if (svg) {
    Vec2 px = svgBucket(svgPixels.value_or(Vec2{256, 256}));
    s = IMG_LoadSizedSVG_RW(rw, int(px.x), int(px.y));
    SDL_RWclose(rw);
  } else {
    s = IMG_Load_RW(rw, 1);
  }
  if (!s) Log::warning("picture cannot be decoded: " + name + ": " + IMG_GetError());
  return s;
}

PictureCache::Source PictureCache::Source::of(const Image& image) {
  return {image.pictureKey(), image.sprite, image.pictureBytes()};
}

PictureCache::Picture* PictureCache::get(const Source& source, Vec2 drawPixels) {
  const std::string& name = source.key;
  if (name.empty()) return nullptr;
  std::optional<Vec2> svgPixels;
  std::string key = name;
  bool svg = false;
  if (!source.bytes) {
    auto known = svgByName_.find(name);
    if (known == svgByName_.end())
      known = svgByName_.emplace(name, Resources::resolve(name, ResourceKind::Picture, true).value_or("").ends_with(".svg")).first;
    svg = known->second;
  }
  if (svg) {
    svgPixels = svgBucket(drawPixels);
    key += "@" + std::to_string(int(svgPixels->x)) + "x" + std::to_string(int(svgPixels->y));
  }
  if (auto it = pictures_.find(key); it != pictures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  if (refused_.count(key)) return nullptr;
  Picture* p = load(key, source, svgPixels);
  if (!p) refused_[key] = true;
  return p;
}

std::optional<std::string> PictureCache::sourceBytes(const Source& source) {
  if (source.bytes) return *source.bytes;
  auto file = Resources::resolve(source.sprite, ResourceKind::Picture);
  if (!file) return std::nullopt;  // Resources logged it
  return Resources::readFile(*file);
}

PictureCache::Picture* PictureCache::load(const std::string& key, const Source& source, std::optional<Vec2> svgPixels) {
  auto bytes = sourceBytes(source);
  if (!bytes) return nullptr;
  std::string name = source.bytes ? "downloaded picture" : source.sprite;
  SDL_Surface* s = decode(*bytes, name, svgPixels);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  Picture p;
  p.width = s->w;
  p.height = s->h;
  p.bytes = size_t(s->w) * size_t(s->h) * 4;
  p.opaque = fullyOpaque(s);
  SDL_FreeSurface(s);
  if (!t) {
    Log::warning("picture cannot become a texture: " + name + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  p.texture = t;
  p.lastUsed = frame_;
  bytes_ += p.bytes;
  return &(pictures_[key] = p);
}

// The outline draws the picture's shape in one colour: a white copy that keeps its alpha.
SDL_Texture* PictureCache::silhouette(const Source& source, Picture& p) {
  if (p.silhouette || !p.texture) return p.silhouette;
  auto bytes = sourceBytes(source);
  SDL_Surface* decoded = bytes ? decode(*bytes, source.key, Vec2{float(p.width), float(p.height)}) : nullptr;
  SDL_Surface* s = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (decoded) SDL_FreeSurface(decoded);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= 0x00FFFFFFu;
  }
  SDL_UnlockSurface(s);
  p.silhouette = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (p.silhouette) {
    SDL_SetTextureBlendMode(p.silhouette, SDL_BLENDMODE_BLEND);
    bytes_ += p.bytes;
    p.bytes *= 2;
  }
  return p.silhouette;
}

void PictureCache::endFrame() {
  ++frame_;
  if (bytes_ <= budget_) return;
  std::vector<std::pair<uint64_t, std::string>> old;
  for (auto& [key, p] : pictures_)
    if (p.lastUsed + 1 < frame_) old.emplace_back(p.lastUsed, key);
  std::sort(old.begin(), old.end());
  for (auto& [used, key] : old) {
    if (bytes_ <= budget_) break;
    Picture& p = pictures_[key];
    bytes_ -= std::min(bytes_, p.bytes);
    release(p);
    pictures_.erase(key);
  }
}

}  // namespace ed
