#include "engine/render/PngReader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/PictureCache.h"

namespace ed {
namespace {

static_assert(PictureCache::kPixelFormat == SDL_PIXELFORMAT_ARGB8888, "the rows are laid out as ARGB8888");

// What libpng reads from, and the message of the error that stopped it. libpng reports an error
// by a long jump back to readHeader or readRows, out of its own frames and these callbacks: none
// of them holds anything that needs destroying.
struct Input {
  const unsigned char* data;
  size_t size;
  size_t at = 0;
  char error[160] = "";
};

void failed(png_structp png, png_const_charp message) {
  auto* in = static_cast<Input*>(png_get_error_ptr(png));
  std::snprintf(in->error, sizeof in->error, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are about ancillary chunks (a colour profile, a text) that change no drawn pixel.
void warned(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, size_t n) {
  auto* in = static_cast<Input*>(png_get_io_ptr(png));
  if (in->size - in->at < n) png_error(png, "the file ends early");
  std::memcpy(out, in->data + in->at, n);
  in->at += n;
}

struct Shape {
  png_uint_32 width = 0, height = 0;
  bool alpha = false;  // some pixels may let something through
  int passes = 1;      // 7 when interlaced
};

// Reads the header and asks libpng for rows in ARGB8888 (B, G, R, A in memory on little-endian
// machines, A, R, G, B on big-endian ones); false when libpng refused the file.
bool readHeader(png_structp png, png_infop info, Shape& shape) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  int depth = 0, colour = 0;
  png_get_IHDR(png, info, &shape.width, &shape.height, &depth, &colour, nullptr, nullptr, nullptr);
  bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  // The high byte of each 16-bit channel, as pictures were always decoded.
  if (depth == 16) png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_PALETTE || depth < 8 || transparentColour) png_set_expand(png);
  if (!(colour & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  shape.alpha = (colour & PNG_COLOR_MASK_ALPHA) || transparentColour;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
  png_set_bgr(png);
  if (!shape.alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
  if (shape.alpha) png_set_swap_alpha(png);
  else png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#endif
  shape.passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(shape.width) * 4) png_error(png, "rows of an unexpected layout");
  return true;
}

bool rowOpaque(const png_bytep row, png_uint_32 width) {
  const auto* pixel = reinterpret_cast<const Uint32*>(row);
  for (png_uint_32 x = 0; x < width; ++x)
    if ((pixel[x] & 0xFF000000u) != 0xFF000000u) return false;
  return true;
}

// Decodes every row into ROWS; OPAQUE turns false at the first row (of the last pass, where each
// row is complete) with a pixel that is not fully opaque. False when libpng refused the data.
bool readRows(png_structp png, png_bytep* rows, const Shape& shape, bool& opaque) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int pass = 0; pass < shape.passes; ++pass) {
    bool last = pass == shape.passes - 1;
    for (png_uint_32 y = 0; y < shape.height; ++y) {
      png_read_row(png, rows[y], nullptr);
      if (last && opaque && shape.alpha) opaque = rowOpaque(rows[y], shape.width);
    }
  }
  png_read_end(png, nullptr);
  return true;
}

class ReadStruct {
 public:
  explicit ReadStruct(Input& in) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, failed, warned);
    if (png_) info_ = png_create_info_struct(png_);
  }
  ~ReadStruct() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
  ReadStruct(const ReadStruct&) = delete;
  ReadStruct& operator=(const ReadStruct&) = delete;
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

bool PngReader::isPng(std::string_view bytes) {
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

PngReader::Result PngReader::read(std::string_view bytes, int maxSide, long long maxPixels) {
  Result result;
  Input in{reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()};
  ReadStruct reading(in);
  if (!reading.info()) {
    result.error = "libpng does not start";
    return result;
  }
  png_set_read_fn(reading.png(), &in, readBytes);
  png_set_user_limits(reading.png(), png_uint_32(maxSide), png_uint_32(maxSide));
  // zlib's own checksum of the pixel data repeats what each chunk's CRC, still checked, already
  // guards, at a tenth of the decoding time.
  png_set_option(reading.png(), PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  Shape shape;
  if (!readHeader(reading.png(), reading.info(), shape)) {
    result.error = in.error;
    return result;
  }
  if ((long long)shape.width * shape.height > maxPixels) {
    result.error = "too many pixels";
    return result;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, int(shape.width), int(shape.height), 32, PictureCache::kPixelFormat);
  if (!s) {
    result.error = SDL_GetError();
    return result;
  }
  std::vector<png_bytep> rows(shape.height);
  for (png_uint_32 y = 0; y < shape.height; ++y) rows[y] = static_cast<png_bytep>(s->pixels) + size_t(y) * size_t(s->pitch);
  bool opaque = true;
  if (!readRows(reading.png(), rows.data(), shape, opaque)) {
    SDL_FreeSurface(s);
    result.error = in.error;
    return result;
  }
  result.surface = s;
  result.opaque = opaque;
  return result;
}

}  // namespace ed
