#include "engine/render/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "engine/log/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PngReader.h"
#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"

namespace ed {
namespace {

// Knowing that no pixel lets anything through lets a picture be copied instead of blended. PNGs
// find it out as they are decoded; the JPEGs of downloaded pictures are looked at afterwards.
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

// The smallest rectangle holding every pixel of S that is not fully transparent, grown to the
// next multiples of 8 pixels round it (clamped to S): a filtered edge still blends into
// transparent pixels, and at the usual scales (½, ¾, 1, 1½, 2) the part lands on whole output
// pixels exactly where the whole picture would have put it. Empty when S shows nothing.
SDL_Rect inkOf(SDL_Surface* s) {
  SDL_LockSurface(s);
  Uint32 mask = s->format->Amask;
  auto row = [&](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch); };
  auto blank = [&](int y) {
    const Uint32* r = row(y);
    for (int x = 0; x < s->w; ++x)
      if (r[x] & mask) return false;
    return true;
  };
  int top = 0, bottom = s->h - 1;
  while (top <= bottom && blank(top)) ++top;
  while (bottom > top && blank(bottom)) --bottom;
  int left = s->w, right = -1;
  for (int y = top; y <= bottom; ++y) {
    const Uint32* r = row(y);
    for (int x = 0; x < left; ++x)
      if (r[x] & mask) left = x;
    for (int x = s->w - 1; x > right; --x)
      if (r[x] & mask) right = x;
  }
  SDL_UnlockSurface(s);
  if (right < left) return {0, 0, 0, 0};
  constexpr int kAlign = 8;
  left = std::max(0, (left - 1) / kAlign * kAlign), top = std::max(0, (top - 1) / kAlign * kAlign);
  int end = std::min(s->w, (right + 2 + kAlign - 1) / kAlign * kAlign);
  int foot = std::min(s->h, (bottom + 2 + kAlign - 1) / kAlign * kAlign);
  return {left, top, end - left, foot - top};
}

// The header's sides as it announced them (a PNG's reach four billion, past any int).
bool withinCaps(double w, double h) {
  return w > 0 && h > 0 && w <= PictureCache::kMaxSide && h <= PictureCache::kMaxSide &&
         w * h <= double(PictureCache::kMaxPixels);
}

// JPEG (downloaded pictures only) through SDL_image's JPEG reader, converted once to the
// drawing's format. Only that reader: SDL_image left to guess would hand bytes that merely begin
// like a JPEG to whichever of its readers they resemble (its SVG reader among them).
SDL_Surface* decodeJpeg(const std::string& bytes, const std::string& name) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* decoded = in ? IMG_LoadJPG_RW(in) : nullptr;
  if (in) SDL_RWclose(in);
  if (!decoded) {
    Log::warning("picture cannot be decoded: " + name + ": " + IMG_GetError());
    return nullptr;
  }
  if (decoded->format->format == PictureCache::kPixelFormat) return decoded;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, PictureCache::kPixelFormat, 0);
  SDL_FreeSurface(decoded);
  if (!converted) Log::warning("picture cannot be converted for drawing: " + name + ": " + SDL_GetError());
  return converted;
}

size_t pixelBytes(const PictureDecoder::Decoded& d) { return d.surface ? size_t(d.surface->h) * size_t(d.surface->pitch) : 0; }

// A worker's nice value above the drawing thread's. Linux gives each thread a nice value of its
// own and lets a thread raise its own without privileges; five steps give the drawing thread about
// three times a worker's share of a core they meet on, while a worker still gets on when the
// machine is busy with other programs at their usual priority (ten steps would starve it there
// and every view would wait out its hold). Elsewhere (a page has no workers) nothing changes.
void runBelowDrawing() {
#ifdef __linux__
  constexpr int kWorkerNiceness = 5;
  errno = 0;
  id_t thread = id_t(gettid());  // the nice value of this thread alone
  int nice = getpriority(PRIO_PROCESS, thread);
  if (errno == 0 && setpriority(PRIO_PROCESS, thread, std::min(nice + kWorkerNiceness, 19)) != 0)
    Log::warning("pictures: a decoding worker cannot lower its priority");
#endif
}

}  // namespace

PictureDecoder::PictureDecoder(int threads) {
  for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
  clear();
}

PictureDecoder::Decoded PictureDecoder::decodeBytes(const std::string& bytes, const std::string& name) {
  if (bytes.empty()) {
    Log::warning("picture is empty: " + name);
    return {};
  }
  auto size = PictureHeader::size(bytes);
  if (!size) {
    Log::warning("picture is not a readable PNG or JPEG: " + name);
    return {};
  }
  if (!withinCaps(size->x, size->y)) {
    Log::warning("picture is too large to draw (" + std::to_string(int64_t(size->x)) + "×" +
                 std::to_string(int64_t(size->y)) + "): " + name);
    return {};
  }
  Decoded d;
  if (PngReader::isPng(bytes)) {
    PngReader::Result png = PngReader::read(bytes, PictureCache::kMaxSide, PictureCache::kMaxPixels);
    if (!png.surface) Log::warning("picture cannot be decoded: " + name + ": " + png.error);
    d.surface = png.surface;
    d.opaque = png.opaque;
  } else {
    d.surface = decodeJpeg(bytes, name);
    if (d.surface) d.opaque = fullyOpaque(d.surface);
  }
  if (d.surface) d.ink = d.opaque ? SDL_Rect{0, 0, d.surface->w, d.surface->h} : inkOf(d.surface);
  return d;
}

PictureDecoder::Decoded PictureDecoder::decodeFile(const std::string& file, const std::string& name) {
  auto bytes = Resources::readFile(file);
  if (!bytes) {
    Log::warning("picture cannot be read: " + name);
    return {};
  }
  return decodeBytes(*bytes, name);
}

void PictureDecoder::want(const std::string& key, const std::string& file, const std::string& name, Urgency urgency) {
  {
    std::lock_guard lock(mutex_);
    if (decoding_.count(key)) unwanted_.erase(key);
    if (done_.count(key) || decoding_.count(key)) return;
    for (auto it = queue_.begin(); it != queue_.end(); ++it)
      if (it->key == key) {
        if (urgency == Urgency::Ahead) return;
        queue_.erase(it);
        break;
      }
    if (urgency == Urgency::Now) {
      // In the frame's order, so that its first pictures (the view's background, the largest)
      // are begun first.
      auto firstAhead = std::find_if(queue_.begin(), queue_.end(), [](const Job& j) { return j.urgency == Urgency::Ahead; });
      queue_.insert(firstAhead, {key, file, name, urgency});
    } else {
      queue_.push_back({key, file, name, urgency});
    }
  }
  wake_.notify_one();
}

std::optional<PictureDecoder::Decoded> PictureDecoder::take(const std::string& key) {
  std::unique_lock lock(mutex_);
  for (auto it = queue_.begin(); it != queue_.end(); ++it)
    if (it->key == key) {
      queue_.erase(it);
      return std::nullopt;
    }
  finished_.wait(lock, [&] { return !decoding_.count(key); });
  auto it = done_.find(key);
  if (it == done_.end()) return std::nullopt;
  Decoded d = it->second;
  done_.erase(it);
  bytesHeld_ -= pixelBytes(d);
  return d;
}

bool PictureDecoder::holds(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return done_.count(key) || pendingLocked(key);
}

bool PictureDecoder::pending(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return pendingLocked(key);
}

bool PictureDecoder::pendingLocked(const std::string& key) const {
  if (decoding_.count(key)) return true;
  return std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.key == key; });
}

size_t PictureDecoder::bytesHeld() const {
  std::lock_guard lock(mutex_);
  return bytesHeld_;
}

void PictureDecoder::release(Decoded& d) {
  if (d.surface) SDL_FreeSurface(d.surface);
  d.surface = nullptr;
}

void PictureDecoder::drop(const std::string& key) {
  std::lock_guard lock(mutex_);
  for (auto it = queue_.begin(); it != queue_.end(); ++it)
    if (it->key == key) {
      queue_.erase(it);
      return;
    }
  if (auto it = done_.find(key); it != done_.end()) {
    size_t bytes = pixelBytes(it->second);
    bytesHeld_ -= bytes;
    if (it->second.surface && letGoBytes_ + bytes <= kLetGoBytes) {
      letGo_.push_back(it->second.surface);
      letGoBytes_ += bytes;
    } else {
      release(it->second);
    }
    done_.erase(it);
  } else if (decoding_.count(key)) {
    unwanted_.insert(key);
  }
}

void PictureDecoder::freeLetGo() {
  SDL_Surface* surface = nullptr;
  {
    std::lock_guard lock(mutex_);
    if (letGo_.empty()) return;
    surface = letGo_.front();
    letGo_.pop_front();
    letGoBytes_ -= pixelBytes(Decoded{surface});
  }
  SDL_FreeSurface(surface);
}

void PictureDecoder::unqueueAhead() {
  std::lock_guard lock(mutex_);
  std::erase_if(queue_, [](const Job& j) { return j.urgency == Urgency::Ahead; });
}

void PictureDecoder::clear() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  for (auto& [key, d] : done_) release(d);
  done_.clear();
  for (SDL_Surface* surface : letGo_) SDL_FreeSurface(surface);
  letGo_.clear();
  letGoBytes_ = 0;
  unwanted_.clear();
  bytesHeld_ = 0;
  ++generation_;
}

void PictureDecoder::work() {
  runBelowDrawing();
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    decoding_.insert(job.key);
    uint64_t generation = generation_;
    lock.unlock();
    Decoded d = decodeFile(job.file, job.name);
    lock.lock();
    decoding_.erase(job.key);
    if (generation == generation_ && !unwanted_.erase(job.key)) {
      bytesHeld_ += pixelBytes(d);
      done_[job.key] = d;
    } else {
      release(d);
    }
    finished_.notify_all();
  }
}

}  // namespace ed
