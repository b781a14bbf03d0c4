#include "engine/render/PictureThumbnail.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/render/PictureDecoder.h"

namespace ed {
namespace {

constexpr int kJpegQuality = 85;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends what is written to a string (SDL has none that grows).
SDL_RWops* appendingTo(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

std::optional<std::string> PictureThumbnail::make(std::string_view bytes, int maxWidth, int maxHeight) {
  if (maxWidth <= 0 || maxHeight <= 0) return std::nullopt;
  // The game's own decoding: its size caps, and each format to its own reader only (SDL_image
  // left to guess would hand bytes that merely look like a picture to any of its readers).
  Surface decoded(PictureDecoder::decodeBytes(std::string(bytes), "downloaded thumbnail").surface);
  if (!decoded) return std::nullopt;
  Surface rgb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb) return std::nullopt;
  double fit = std::min({1.0, double(maxWidth) / rgb->w, double(maxHeight) / rgb->h});
  int tw = std::max(1, int(rgb->w * fit)), th = std::max(1, int(rgb->h * fit));
  Surface small(SDL_CreateRGBSurfaceWithFormat(0, tw, th, 24, SDL_PIXELFORMAT_RGB24));
  if (!small || SDL_BlitScaled(rgb.get(), nullptr, small.get(), nullptr) != 0) return std::nullopt;

  std::string out;
  SDL_RWops* sink = appendingTo(out);
  if (!sink) return std::nullopt;
  if (IMG_SaveJPG_RW(small.get(), sink, 1, kJpegQuality) != 0 || out.empty()) return std::nullopt;
  return out;
}

}  // namespace ed
