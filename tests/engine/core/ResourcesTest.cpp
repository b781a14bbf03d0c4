// Resource paths: found without extension, cached, missing logged once, and nothing outside the
// assets folder is reachable.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "tests/support/TempAssets.h"

namespace {

TEST(ResourcesTest, FindsByKindWithoutExtension) {
  ed::test::TempAssets assets;
  ed::World world{ed::WorldOptions{"", assets.path()}};
  assets.write("Data/GameTip.xml", "<x/>");
  assets.write("item/key.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"94\" height=\"80\"></svg>");
  EXPECT_EQ(ed::Resources::loadText("Data/GameTip").value_or(""), "<x/>");
  // The size comes from the width and height attributes of the svg element, here 94 by 80.
  auto size = ed::Resources::pictureSize("item/key");
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, (ed::Vec2{94, 80}));
  // The same path exists as a picture only; the requested kind decides which files can match.
  EXPECT_FALSE(ed::Resources::exists("item/key", ed::ResourceKind::Sound));
}

TEST(ResourcesTest, RefusesPathsOutOfTheTreeAndLogsMissingOnce) {
  ed::test::TempAssets assets;
  ed::World world{ed::WorldOptions{"", assets.path()}};
  // A real file next to the assets folder, so the parent path below fails because it is refused
  // and not because nothing is there.
  std::filesystem::path outside = std::filesystem::path(assets.path()).parent_path() / "ed-outside-secret.txt";
  { std::ofstream(outside) << "secret"; }
  std::filesystem::create_directories(std::filesystem::path(assets.path()) / "Data");
  // The link's own path lies inside the tree and only its target is outside, so checking the text
  // of the path would not be enough.
  std::filesystem::create_symlink(outside, std::filesystem::path(assets.path()) / "Data" / "link.txt");
  ed::LogCapture log;
  EXPECT_FALSE(ed::Resources::loadText("../ed-outside-secret"));
  EXPECT_FALSE(ed::Resources::loadText("/etc/passwd"));
  EXPECT_FALSE(ed::Resources::loadText("Data/link"));
  // One refusal each for the parent step, the absolute path and the link.
  EXPECT_EQ(log.count("refused"), 3);
  EXPECT_FALSE(ed::Resources::loadText("Data/none"));
  EXPECT_FALSE(ed::Resources::loadText("Data/none"));
  EXPECT_EQ(log.count("resource not found: Data/none"), 1);
  // The file lies outside the assets folder, so the test deletes it itself.
  std::filesystem::remove(outside);
}

}  // namespace
