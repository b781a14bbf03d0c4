#include "engine/render/PictureCache.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace ed {
namespace {

// Painted rooms are usually PNGs without transparency, and rendered SVG rooms cover every
// pixel: knowing it lets them be copied instead of blended.
bool fullyOpaque(SDL_Surface* s) {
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

SDL_Surface* PictureCache::decode(const std::string& bytes, const std::string& name) {
  if (bytes.empty()) {
    Log::warning("picture is empty: " + name);
    return nullptr;
  }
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
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (!decoded) {
    Log::warning("picture cannot be decoded: " + name + ": " + IMG_GetError());
    return nullptr;
  }
  if (decoded->format->format == kPixelFormat) return decoded;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, kPixelFormat, 0);
  SDL_FreeSurface(decoded);
  if (!converted) Log::warning("picture cannot be converted for drawing: " + name + ": " + SDL_GetError());
  return converted;
}

int PictureCache::scaleFor(Vec2 native, Vec2 drawPixels) {
  // A hair of slack: a picture drawn at its own size on a 1.0001-scaled window stays sharp enough.
  constexpr float kSlack = 1.02f;
  return drawPixels.x > native.x * kSlack || drawPixels.y > native.y * kSlack ? 2 : 1;
}

PictureCache::Source PictureCache::Source::of(const Image& image) {
  return {image.pictureKey(), image.sprite, image.pictureBytes()};
}

PictureCache::Picture* PictureCache::get(const Source& source, Vec2 drawPixels) {
  if (source.key.empty()) return nullptr;
  std::string key = source.key;
  int scale = 1;
  if (!source.bytes) {
    auto known = authored_.find(source.sprite);
    if (known == authored_.end()) {
      Authored a;
      a.svg = Resources::resolve(source.sprite, ResourceKind::Picture, true).value_or("").ends_with(".svg");
      if (a.svg) a.native = Resources::pictureSize(source.sprite).value_or(Vec2{});
      known = authored_.emplace(source.sprite, a).first;
    }
    if (known->second.svg && known->second.native.x > 0) scale = scaleFor(known->second.native, drawPixels);
    if (scale == 2) key += "@2x";
  }
  if (auto it = pictures_.find(key); it != pictures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  if (refused_.count(key)) return nullptr;
  std::string file;
  if (!source.bytes) {
    auto found = Resources::pictureFile(source.sprite, scale);
    if (!found) {  // Resources logged it
      refused_[key] = true;
      return nullptr;
    }
    file = *found;
  }
  Picture* p = load(key, source, file);
  if (!p) refused_[key] = true;
  return p;
}

PictureCache::Picture* PictureCache::load(const std::string& key, const Source& source, const std::string& file) {
  auto bytes = source.bytes ? std::optional<std::string>(*source.bytes) : Resources::readFile(file);
  std::string name = source.bytes ? "downloaded picture" : source.sprite;
  if (!bytes) {
    Log::warning("picture cannot be read: " + name);
    return nullptr;
  }
  SDL_Surface* s = decode(*bytes, name);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  Picture p;
  p.width = s->w;
  p.height = s->h;
  p.bytes = size_t(s->w) * size_t(s->h) * 4;
  p.opaque = fullyOpaque(s);
  p.file = file;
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
  auto bytes = source.bytes ? std::optional<std::string>(*source.bytes) : Resources::readFile(p.file);
  SDL_Surface* s = bytes ? decode(*bytes, source.key) : nullptr;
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
