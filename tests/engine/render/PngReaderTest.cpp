// PNGs decoded by libpng straight into the drawing's format give exactly the pixels SDL_image and
// a conversion to ARGB8888 gave: every shipped picture, and a small file of each kind none ships.
// Broken files are refused with libpng's reason.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/PngReader.h"

namespace ed::test {
namespace {

namespace fs = std::filesystem;
// Taken from this source file's own path, so the samples are found whatever folder the tests run
// in, as long as the compiler was given an absolute path.
const fs::path kKinds = fs::path(__FILE__).parent_path() / "png-kinds";

// A file that cannot be opened gives an empty string, which then shows up as a failed decode
// rather than as an error here.
std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The way pictures were decoded before: SDL_image's surface, converted to ARGB8888.
SDL_Surface* throughSdlImage(const std::string& bytes) {
  // SDL reads BYTES in place, so they must outlive this call; the 1 makes SDL_image close the
  // stream, even when decoding fails.
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (!decoded) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  return converted;
}

Uint32 pixel(const SDL_Surface* s, int x, int y) {
  // The pitch is in bytes and may include padding, so it is divided by 4 to step in whole pixels;
  // this holds for 32-bit surfaces alone.
  return static_cast<const Uint32*>(s->pixels)[size_t(y) * size_t(s->pitch) / 4 + size_t(x)];
}

// "" when FILE decodes to the same ARGB values, and the same opacity, both ways; else the first
// difference.
std::string difference(const fs::path& file) {
  std::string bytes = bytesOf(file);
  SDL_Surface* before = throughSdlImage(bytes);
  PngReader::Result now = PngReader::read(bytes, PictureCache::kMaxSide, PictureCache::kMaxPixels);
  std::string found;
  // A file that both ways refuse also counts as a difference, so an unreadable sample cannot pass
  // as equal.
  if (!before || !now.surface) {
    found = std::string("decoded ") + (before ? "" : "not ") + "before, " + (now.surface ? "" : "not ") + "now: " + now.error;
  } else if (before->w != now.surface->w || before->h != now.surface->h) {
    found = "size differs";
  } else {
    bool opaque = true;
    for (int y = 0; y < before->h && found.empty(); ++y) {
      // Rows are compared one by one because the two surfaces may have different pitches.
      const auto* was = static_cast<const Uint32*>(before->pixels) + size_t(y) * size_t(before->pitch) / 4;
      const auto* is = static_cast<const Uint32*>(now.surface->pixels) + size_t(y) * size_t(now.surface->pitch) / 4;
      Uint32 alpha = 0xFF000000u;
      for (int x = 0; x < before->w; ++x) alpha &= was[x];
      // The AND keeps 0xFF000000 only if the whole row has full alpha: a single 0x80 pixel leaves
      // 0x80000000. It runs before the comparison below, which skips the rest for equal rows.
      opaque = opaque && alpha == 0xFF000000u;
      if (std::memcmp(was, is, size_t(before->w) * 4) == 0) continue;
      for (int x = 0; x < before->w && found.empty(); ++x)
        if (was[x] != is[x]) {
          std::ostringstream s;
          s << "pixel " << x << "," << y << " was " << std::hex << was[x] << ", is " << is[x];
          found = s.str();
        }
    }
    // Opacity is judged only when all pixels matched, as the loop stops at the first difference
    // and has then not seen every row.
    if (found.empty() && opaque != now.opaque) found = opaque ? "opaque, not known to be" : "not opaque, taken to be";
  }
  if (before) SDL_FreeSurface(before);
  if (now.surface) SDL_FreeSurface(now.surface);
  return found;
}

TEST(PngReader, EveryShippedPictureComesOutAsBefore) {
  int pictures = 0;
  for (const char* root : {ED_ASSETS_DIR, ED_PICTURES_DIR})
    for (auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".png") continue;
      ++pictures;
      EXPECT_EQ(difference(entry.path()), "") << entry.path();
    }
  // Without a minimum, a wrong or empty folder would pass with nothing compared.
  EXPECT_GT(pictures, 1000) << "the shipped pictures and their renderings";
}

TEST(PngReader, EveryOtherKindOfPngComesOutAsBefore) {
  int kinds = 0;
  for (auto& entry : fs::directory_iterator(kKinds)) {
    // SDL_image keyed out black there, whatever grey the file marked: see the test below.
    if (entry.path().extension() != ".png" || entry.path().filename() == "grey-clear-grey.png") continue;
    ++kinds;
    EXPECT_EQ(difference(entry.path()), "") << entry.path().filename();
  }
  EXPECT_GE(kinds, 16);
}

TEST(PngReader, AGreyMarkedTransparentIsClearWhereThePictureHasThatGrey) {
  PngReader::Result r = PngReader::read(bytesOf(kKinds / "grey-clear-grey.png"), 64, 4096);
  ASSERT_TRUE(r.surface) << r.error;
  EXPECT_FALSE(r.opaque);
  // This pixel must be one of the marked grey; its colour bits, kept although its alpha is 0, are
  // the reference for all the others.
  Uint32 marked = pixel(r.surface, 3, 2);
  EXPECT_EQ(marked >> 24, 0u);
  int clear = 0;
  for (int y = 0; y < r.surface->h; ++y)
    for (int x = 0; x < r.surface->w; ++x) {
      Uint32 p = pixel(r.surface, x, y);
      bool sameGrey = (p & 0xFFFFFF) == (marked & 0xFFFFFF);
      // Checked both ways: the marked grey is clear, and every other grey fully opaque.
      EXPECT_EQ(p >> 24, sameGrey ? 0u : 0xFFu) << x << "," << y;
      clear += sameGrey;
    }
  // Keeps the test from passing on a picture that came out clear all over.
  EXPECT_LT(clear, r.surface->w * r.surface->h / 4);
  SDL_FreeSurface(r.surface);
}

TEST(PngReader, BrokenFilesAreRefusedWithTheReason) {
  const std::string good = bytesOf(kKinds / "rgba-16bit.png");
  size_t idat = good.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  // A chunk is a four-byte big-endian length, its type, its data and a four-byte checksum. IDAT is
  // the type, so the two bytes before it are the length's low half, enough below 65536.
  size_t idatLength = size_t(uint8_t(good[idat - 2])) << 8 | uint8_t(good[idat - 1]);
  std::string badCrc = good, badData = good;
  // One flipped bit in the checksum's first byte, just past the data; the pixel data stays intact.
  badCrc[idat + 4 + idatLength] = char(badCrc[idat + 4 + idatLength] ^ 0x40);
  // Starts two bytes into the data, leaving the zlib header whole, so that the damage lies in the
  // compressed stream.
  for (size_t i = idat + 6; i < idat + 30; ++i) badData[i] = 'x';
  struct Case {
    const char* what;
    std::string bytes;
    int maxSide;
    long long maxPixels;
  } cases[] = {
      {"not a PNG", "GIF89a and then some bytes", 64, 4096},
      {"cut in its header", good.substr(0, 20), 64, 4096},
      {"cut in its pixels", good.substr(0, idat + 100), 64, 4096},
      {"cut before its end", good.substr(0, good.size() - 6), 64, 4096},
      {"a damaged checksum", badCrc, 64, 4096},
      {"damaged pixel data", badData, 64, 4096},
      {"wider than allowed", good, 12, 4096},
      {"more pixels than allowed", good, 64, 13 * 7 - 1},
  };
  for (const Case& c : cases) {
    PngReader::Result r = PngReader::read(c.bytes, c.maxSide, c.maxPixels);
    EXPECT_EQ(r.surface, nullptr) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
    if (r.surface) SDL_FreeSurface(r.surface);
  }
  // Both limits are inclusive: 13 a side and 91 pixels pass here, while 12 and 90 are refused
  // above.
  PngReader::Result atLimits = PngReader::read(good, 13, 13 * 7);
  EXPECT_TRUE(atLimits.surface) << atLimits.error;
  SDL_FreeSurface(atLimits.surface);

  LogCapture log;
  // The same damage through the decoder: the name given here and libpng's reason both have to
  // reach the log.
  PictureDecoder::Decoded d = PictureDecoder::decodeBytes(badCrc, "pics/broken");
  EXPECT_EQ(d.surface, nullptr);
  EXPECT_TRUE(log.contains("picture cannot be decoded: pics/broken: IDAT: CRC error"));
}

}  // namespace
}  // namespace ed::test
