// The game's font: the subset the build cut from Noto Sans CJK, found by resource path (the
// assets first, then the build's folder), and the full font for what that subset lacks.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/resources/Resources.h"
#include "tests/support/TempAssets.h"

namespace ed::test {
namespace {

const std::string kBuilt = ED_FONTS_DIR;

TEST(FontLibraryTest, TheShippedFontIsFoundByResourcePath) {
  TempAssets assets;  // carries no font: the build's subsets are used
  struct Case {
    std::string request, family, file;
    bool shipped;
  } cases[] = {
      {"", "Noto Sans CJK SC", kBuilt + "/NotoSansCJKsc-Regular.otf", true},
      {"", "Noto Sans CJK JP", kBuilt + "/NotoSansCJKjp-Regular.otf", true},
      {"", "Noto Sans CJK KR", kBuilt + "/NotoSansCJKsc-Regular.otf", true},  // no face of its own
      {"fonts/NotoSansCJKjp-Bold.otf", "Noto Sans CJK SC", kBuilt + "/NotoSansCJKjp-Bold.otf", false},  // a setting
  };
  for (const Case& c : cases) {
    FontLibrary fonts(c.request, c.family);
    EXPECT_EQ(fonts.file(), c.file) << c.family << " " << c.request;
    EXPECT_EQ(fonts.shipped(), c.shipped) << c.family << " " << c.request;
  }
  // A packed game carries its font in the assets, and that one comes first.
  assets.write("fonts/NotoSansCJKsc-Regular.otf", *Resources::readFile(kBuilt + "/NotoSansCJKsc-Regular.otf"));
  FontLibrary packed;
  EXPECT_EQ(packed.file(), assets.path() + "/fonts/NotoSansCJKsc-Regular.otf");
  EXPECT_TRUE(packed.shipped());
}

TEST(FontLibraryTest, ATextWithACharacterTheSubsetLacksIsDrawnInTheFullFont) {
  LogCapture log;
  FontLibrary fonts;
  ASSERT_TRUE(fonts.shipped());
  EXPECT_FALSE(fonts.needsFullFont("八扇门 OPEN 1234\n<b>Начать</b> 시 はじめる"));
  // Characters no shipped text has, as a player might type them.
  EXPECT_TRUE(fonts.needsFullFont("龘"));
  EXPECT_TRUE(fonts.needsFullFont("門齉"));
  EXPECT_TRUE(log.contains("U+9F98 is not in the shipped font; texts with characters it lacks are drawn with "));
  EXPECT_EQ(log.count("is not in the shipped font"), 1);
  for (bool bold : {false, true}) {
    EXPECT_FALSE(TTF_GlyphIsProvided32(fonts.font(24, bold, false), 0x9F98));
    EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.font(24, bold, false, true), 0x9F98));
  }
}

}  // namespace
}  // namespace ed::test
