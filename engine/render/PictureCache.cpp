#include "engine/render/PictureCache.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/SdlLargeBlocks.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"

namespace ed {
namespace {

constexpr uint64_t kKeepFrames = 30;  // half a second
constexpr float kOvershoot = 1.25f;   // an eased pop-up grows to 1.1 times its size at most

// The workers that decode pictures: a few, leaving a core to drawing and one to the rest.
#ifdef __EMSCRIPTEN__
// A page has no threads to spare (its build has none): every picture is decoded when drawn.
int decodingThreads() { return 0; }
#else
int decodingThreads() { return int(std::clamp(std::thread::hardware_concurrency(), 3u, 5u)) - 2; }
#endif

// Picture decoding starts SDL_image's readers: started once, before any worker decodes.
bool startImageReaders() {
  static bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
  return ready;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes), decoder_((SdlLargeBlocks::install(), startImageReaders(), decodingThreads())) {
  // Pixel buffers are megabytes each and come and go as rooms are visited: have the allocator
  // map them from the system and give them back when freed, instead of keeping them in a heap
  // that only grows.
  static const bool mapped = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
  (void)mapped;
  if (!startImageReaders()) Log::error(std::string("pictures: SDL_image does not start: ") + IMG_GetError());
}

PictureCache::~PictureCache() { clear(); }

void PictureCache::clear() {
  texturesLost();
  decoder_.clear();
  fetched_.clear();
  ahead_.clear();
  aheadKnown_.clear();
}

void PictureCache::texturesLost() {
  for (auto& [key, p] : pictures_) release(p);
  pictures_.clear();
  bytes_ = 0;
}

void PictureCache::release(Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.silhouette) SDL_DestroyTexture(p.silhouette);
  p.texture = p.silhouette = nullptr;
  releaseScaled(p);
}

// A new picture of W × H that takes the cache over its budget takes the texture of the least
// recently drawn picture of its size that the end of the frame would let go, written over:
// rooms are all of one size, and a view opening makes its room's texture while the one of a view
// left a while ago goes. Making a texture of that size maps, clears and writes a few megabytes
// on the drawing thread, a millisecond or two and more; writing over one costs the copy alone.
// nullptr: none to take.
SDL_Texture* PictureCache::reusedTexture(int w, int h) {
  size_t budget = budget_ - std::min(budget_, decoder_.bytesHeld());
  if (bytes_ + size_t(w) * size_t(h) * 4 <= budget) return nullptr;
  auto oldest = pictures_.end();
  for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
    const Picture& p = it->second;
    if (p.texture && p.width == w && p.height == h && p.lastUsed + kKeepFrames < frame_ &&
        (oldest == pictures_.end() || p.lastUsed < oldest->second.lastUsed))
      oldest = it;
  }
  Uint32 format = 0;
  if (oldest == pictures_.end() || SDL_QueryTexture(oldest->second.texture, &format, nullptr, nullptr, nullptr) != 0 ||
      format != kPixelFormat)
    return nullptr;
  Picture& p = oldest->second;
  SDL_Texture* t = std::exchange(p.texture, nullptr);
  release(p);
  bytes_ -= std::min(bytes_, p.bytes);
  pictures_.erase(oldest);
  return t;
}

void PictureCache::releaseScaled(Picture& p) {
  if (!p.scaled) return;
  SDL_DestroyTexture(p.scaled);
  p.scaled = nullptr;
  bytes_ -= std::min(bytes_, size_t(p.scaledW) * size_t(p.scaledH) * 4);
  p.scaledW = p.scaledH = 0;
}

SDL_Texture* PictureCache::scaledCopy(Picture& p, int w, int h, bool atOnce) {
  if (p.scaled && p.scaledW == w && p.scaledH == h) {
    p.scaledUsed = frame_;
    return p.scaled;
  }
  // Drawn at two sizes in a frame, the picture keeps the copy it drew last from, not one of each
  // made over and over.
  if (p.scaled && p.scaledUsed + 1 >= frame_) return nullptr;
  bool again = p.askedIn + 1 == frame_ && p.askedW == w && p.askedH == h;
  p.askedW = w, p.askedH = h, p.askedIn = frame_;
  return again || atOnce ? makeScaled(p, w, h) : nullptr;
}

// Scaled by the function SDL scales a filtered copy with, from the picture's own pixels (a
// software renderer's picture textures are readable, SoftwareCanvas::textureOf), into a texture
// that is readable too: the copy's blend is then ours where SoftwareCanvas does it.
SDL_Texture* PictureCache::makeScaled(Picture& p, int w, int h) {
  releaseScaled(p);
  void* pixels = nullptr;
  int pitch = 0;
  if (!p.texture || SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels, p.width, p.height, 32, pitch, kPixelFormat);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kPixelFormat);
  bool scaled = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
  SDL_UnlockTexture(p.texture);
  SDL_Texture* t = scaled ? SoftwareCanvas::textureOf(renderer_, to) : nullptr;
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  if (!t) return nullptr;
  p.scaled = t;
  p.scaledW = w, p.scaledH = h;
  p.scaledUsed = frame_;
  bytes_ += size_t(w) * size_t(h) * 4;
  return t;
}

int PictureCache::scaleFor(Vec2 native, Vec2 drawPixels) {
  // A hair of slack: a picture drawn at its own size on a 1.0001-scaled window stays sharp enough.
  constexpr float kSlack = 1.02f;
  return drawPixels.x > native.x * kSlack || drawPixels.y > native.y * kSlack ? 2 : 1;
}

PictureCache::Source PictureCache::Source::of(const Image& image) {
  return {image.pictureKey(), image.sprite, image.pictureBytes()};
}

std::optional<PictureCache::Wanted> PictureCache::wanted(const Source& source, Vec2 drawPixels, bool standIn) {
  if (source.key.empty()) return std::nullopt;
  Wanted w{source.key, ""};
  if (source.bytes) return w;
  auto known = authored_.find(source.sprite);
  if (known == authored_.end()) {
    Authored a;
    a.svg = Resources::resolve(source.sprite, ResourceKind::Picture, true).value_or("").ends_with(".svg");
    if (a.svg) a.native = Resources::pictureSize(source.sprite).value_or(Vec2{});
    known = authored_.emplace(source.sprite, a).first;
  }
  int scale = 1;
  if (known->second.svg && known->second.native.x > 0) scale = scaleFor(known->second.native, drawPixels);
  // Drawn at another size for a moment (a pop-up overshooting as it eases in, shrinking as it
  // closes), a picture keeps the rendering at hand rather than decoding the other one on the
  // drawing thread (the larger one four times the memory) for a moment's growth: its rendering
  // at twice its size stands in at any smaller size, its own up to the overshoot. Not for one
  // on its way (asked for by this frame or decoded ahead), and only a rendering an earlier frame
  // made: the same picture twice in a frame, at two sizes, would otherwise draw from whichever
  // rendering a worker happened to finish first.
  std::string own = scale == 2 ? w.key + "@2x" : w.key;
  bool atHand = pictures_.count(own) > 0 || decoder_.holds(own);
  auto madeBefore = [this](const std::string& key) {
    auto it = pictures_.find(key);
    return it != pictures_.end() && it->second.madeIn < frame_;
  };
  if (standIn && !atHand && scale == 1 && madeBefore(w.key + "@2x")) scale = 2;
  else if (standIn && !atHand && scale == 2 && madeBefore(w.key) &&
           scaleFor(known->second.native * kOvershoot, drawPixels) == 1)
    scale = 1;
  if (scale == 2) w.key += "@2x";
  if (pictures_.count(w.key) || refused_.count(w.key)) return w;
  auto found = Resources::pictureFile(source.sprite, scale);
  if (!found) {  // Resources logged it
    refused_[w.key] = true;
    return std::nullopt;
  }
  w.file = *found;
  return w;
}

PictureCache::Picture* PictureCache::get(const Source& source, Vec2 drawPixels) {
  auto w = wanted(source, drawPixels);
  if (!w) return nullptr;
  if (auto it = pictures_.find(w->key); it != pictures_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  if (refused_.count(w->key)) return nullptr;
  return made(*w, source);
}

PictureCache::Picture* PictureCache::made(const Wanted& w, const Source& source) {
  Picture* p = load(w, source);
  if (!p) refused_[w.key] = true;
  return p;
}

bool PictureCache::fetch(const Source& source, Vec2 drawPixels) {
  if (source.bytes) return false;  // downloaded pictures are few and small
  auto w = wanted(source, drawPixels);
  if (!w) return false;
  if (auto it = pictures_.find(w->key); it != pictures_.end()) {
    it->second.lastUsed = frame_;  // on screen, though the frame may not redraw it: kept
    return false;
  }
  if (w->file.empty() || refused_.count(w->key)) return false;
  decoder_.want(w->key, w->file, source.sprite, PictureDecoder::Urgency::Now);
  fetched_.insert(w->key);
  if (!decoder_.hasWorkers()) return false;
  if (decoder_.pending(w->key)) return true;
  // Decoded: its texture is made now, in a frame that may be held for the others, so that the
  // frame drawn at last does not make them all at once.
  if (texturedBytes_ >= kTextureBytesPerFrame) return true;
  if (Picture* p = made(*w, source)) texturedBytes_ += p->bytes;
  return false;
}

PictureCache::Picture* PictureCache::load(const Wanted& w, const Source& source) {
  std::string name = source.bytes ? "downloaded picture" : source.sprite;
  std::optional<PictureDecoder::Decoded> decoded;
  if (!source.bytes) decoded = decoder_.take(w.key);
  if (!decoded) decoded = source.bytes ? PictureDecoder::decodeBytes(*source.bytes, name) : PictureDecoder::decodeFile(w.file, name);
  SDL_Surface* s = decoded->surface;
  if (!s) return nullptr;
  SDL_Texture* t = reusedTexture(s->w, s->h);
  if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) SDL_DestroyTexture(t), t = nullptr;
  if (!t) t = SoftwareCanvas::textureOf(renderer_, s);
  Picture p;
  p.width = s->w;
  p.height = s->h;
  p.bytes = size_t(s->w) * size_t(s->h) * 4;
  p.opaque = decoded->opaque;
  p.ink = decoded->ink;
  p.file = w.file;
  SDL_FreeSurface(s);
  if (!t) {
    Log::warning("picture cannot become a texture: " + name + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  p.texture = t;
  p.lastUsed = p.madeIn = frame_;
  bytes_ += p.bytes;
  return &(pictures_[w.key] = p);
}

std::optional<PictureCache::Ahead> PictureCache::aheadOf(const PictureUse& use) {
  std::optional<Vec2> native = Resources::pictureSize(use.sprite);
  if (!native) return std::nullopt;
  Vec2 size = use.size.x > 0 && use.size.y > 0 ? use.size : *native;
  auto w = wanted(Source::path(use.sprite), size * pixelsPerUnit_, false);
  if (!w || w->file.empty()) return std::nullopt;
  int scale = w->key.ends_with("@2x") ? 2 : 1;
  return Ahead{w->key, w->file, use.sprite, size_t(native->x * scale) * size_t(native->y * scale) * 4};
}

void PictureCache::decodeAhead(const std::vector<PictureUse>& pictures) {
  std::vector<Ahead> before = std::move(ahead_);
  ahead_.clear();
  for (const PictureUse& use : pictures) {
    // Found once per picture, size and output: a view opened asks again for much the same list.
    std::string asked = use.sprite + '|' + std::to_string(use.size.x) + 'x' + std::to_string(use.size.y) + '@' +
                        std::to_string(pixelsPerUnit_);
    auto known = aheadKnown_.find(asked);
    if (known == aheadKnown_.end()) known = aheadKnown_.emplace(asked, aheadOf(use)).first;
    if (known->second) ahead_.push_back(*known->second);
  }
  // What was named before and is not now (another level's views) is let go: held and never
  // drawn, it would take the budget's place of textures for good.
  std::unordered_set<std::string> named = namedAhead();
  for (const Ahead& a : before)
    if (!named.count(a.key) && !fetched_.count(a.key)) decoder_.drop(a.key);
  // What the last list queued and no worker began follows this one's order.
  decoder_.unqueueAhead();
  decodeMoreAhead();
}

// The pictures named ahead that are not drawn yet, as many of the first ones as fit in half of
// the budget, are the ones the workers decode and keep; any later one they hold is let go, so a
// picture near the front that was drawn and let go since comes back before those further on.
void PictureCache::decodeMoreAhead() {
  size_t planned = 0;
  bool full = false;
  for (const Ahead& a : ahead_) {
    if (pictures_.count(a.key) || refused_.count(a.key)) continue;
    full = full || planned + a.bytes > budget_ / 2;
    if (full) {
      if (!fetched_.count(a.key)) decoder_.drop(a.key);  // a frame waits for it
      continue;
    }
    planned += a.bytes;
    decoder_.want(a.key, a.file, a.sprite, PictureDecoder::Urgency::Ahead);
  }
}

// A drawn frame took what it fetched. What a held frame fetched and the one drawn at last no
// longer showed (the player moved on meanwhile) is let go, unless it is named ahead: the list
// ahead keeps what fits.
void PictureCache::dropUnneededFetches() {
  if (fetched_.empty()) return;  // most frames: nothing to look up
  std::unordered_set<std::string> named = namedAhead();
  for (const std::string& key : fetched_)
    if (!pictures_.count(key) && !named.count(key)) decoder_.drop(key);
  fetched_.clear();
}

std::unordered_set<std::string> PictureCache::namedAhead() const {
  std::unordered_set<std::string> named;
  for (const Ahead& a : ahead_) named.insert(a.key);
  return named;
}

// The outline draws the picture's shape in one colour: a white copy that keeps its alpha.
SDL_Texture* PictureCache::silhouette(const Source& source, Picture& p) {
  if (p.silhouette || !p.texture) return p.silhouette;
  auto bytes = source.bytes ? std::optional<std::string>(*source.bytes) : Resources::readFile(p.file);
  SDL_Surface* s = bytes ? PictureDecoder::decodeBytes(*bytes, source.key).surface : nullptr;
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) row[x] |= 0x00FFFFFFu;
  }
  SDL_UnlockSurface(s);
  p.silhouette = SoftwareCanvas::textureOf(renderer_, s);
  SDL_FreeSurface(s);
  if (p.silhouette) {
    SDL_SetTextureBlendMode(p.silhouette, SDL_BLENDMODE_BLEND);
    bytes_ += p.bytes;
    p.bytes *= 2;
  }
  return p.silhouette;
}

void PictureCache::endFrame() {
  // A scaled copy not drawn for a moment goes: the picture shows at another size now, or not at
  // all.
  for (auto& [key, p] : pictures_)
    if (p.scaled && p.scaledUsed + kKeepFrames < frame_) releaseScaled(p);
  ++frame_;
  dropUnneededFetches();
  if (!ahead_.empty()) decodeMoreAhead();
  decoder_.freeLetGo();
  SdlLargeBlocks::forgetOld();
  // Pictures decoded ahead take their share of the budget first: the textures make room. Those
  // drawn in the last moment stay, whatever the budget: a picture shown every few frames is not
  // decoded again each time.
  size_t budget = budget_ - std::min(budget_, decoder_.bytesHeld());
  if (bytes_ <= budget) return;
  std::vector<std::pair<uint64_t, std::string>> old;
  for (auto& [key, p] : pictures_)
    if (p.lastUsed + kKeepFrames < frame_) old.emplace_back(p.lastUsed, key);
  std::sort(old.begin(), old.end());
  for (auto& [used, key] : old) {
    if (bytes_ <= budget) break;
    Picture& p = pictures_[key];
    release(p);
    bytes_ -= std::min(bytes_, p.bytes);
    pictures_.erase(key);
  }
}

}  // namespace ed
