// Thumbnails of downloaded pictures (the more-games list): made small as JPEG, and bytes that are
// no picture, or only begin like one, refused with a log line.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/render/PictureThumbnail.h"
#include "tests/support/SolidPng.h"

namespace ed::test {
namespace {

std::string fuzzSeed(const std::string& name) {
  std::ifstream in(std::string(ED_ASSETS_DIR) + "/../fuzz/corpus/picture/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(PictureThumbnail, ADownloadedPictureBecomesASmallJpeg) {
  std::optional<std::string> jpeg = PictureThumbnail::make(solidPng(400, 200, 0xFF3366CC), 100, 100);
  ASSERT_TRUE(jpeg);
  SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(jpeg->data(), int(jpeg->size())), 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 100);
  EXPECT_EQ(s->h, 50);
  SDL_FreeSurface(s);
}

TEST(PictureThumbnail, BytesThatAreNoPictureAreRefused) {
  std::string jpegThenSvg = fuzzSeed("jpeg-then-svg.bin");
  ASSERT_FALSE(jpegThenSvg.empty());
  struct Case {
    std::string bytes;
    const char* what;
  } cases[] = {{"not a picture", "text"}, {jpegThenSvg, "a JPEG's first bytes, then an SVG"}, {solidPng(8, 8, 0xFF000000).substr(0, 40), "a cut PNG"}};
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(PictureThumbnail::make(c.bytes, 100, 100)) << c.what;
    EXPECT_EQ(log.count("downloaded thumbnail"), 1) << c.what << ": refused with a log line";
  }
}

}  // namespace
}  // namespace ed::test
