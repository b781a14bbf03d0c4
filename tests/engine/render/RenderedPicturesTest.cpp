// Every SVG picture the game ships has been rendered by the build at its own size and at twice it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/PictureHeader.h"
#include "engine/resources/Resources.h"

namespace ed::test {
namespace {

TEST(RenderedPicturesTest, EveryShippedSvgHasItsTwoRenderings) {
  Resources::setRoot(ED_ASSETS_DIR);
  ASSERT_FALSE(Resources::renderedRoot().empty());
  int svgs = 0;
  for (auto& entry : std::filesystem::recursive_directory_iterator(ED_ASSETS_DIR)) {
    if (entry.path().extension() != ".svg") continue;
    ++svgs;
    std::string rel = std::filesystem::relative(entry.path(), ED_ASSETS_DIR).replace_extension().string();
    auto native = Resources::pictureSize(rel);
    ASSERT_TRUE(native) << rel;
    for (int scale : {1, 2}) {
      auto file = Resources::pictureFile(rel, scale);
      ASSERT_TRUE(file) << rel;
      auto bytes = Resources::readFile(*file);
      auto size = bytes ? PictureHeader::pngSize(*bytes) : std::nullopt;
      ASSERT_TRUE(size) << *file;
      EXPECT_EQ(*size, *native * float(scale)) << *file;
    }
  }
  EXPECT_GT(svgs, 100);
}

}  // namespace
}  // namespace ed::test
