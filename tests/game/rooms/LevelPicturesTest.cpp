// The pictures a level's views draw, gathered from its templates at entry and handed to the
// drawing to decode ahead, nearest views first.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/PicturesAhead.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplatePictures.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

class RecordedAhead : public ed::PicturesAhead {
 public:
  void decodeAhead(const std::vector<ed::PictureUse>& pictures) override { asked.push_back(pictures); }
  std::vector<std::vector<ed::PictureUse>> asked;
};

size_t indexOf(const std::vector<ed::PictureUse>& pictures, const std::string& sprite) {
  for (size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i].sprite == sprite) return i;
  return pictures.size();
}

}  // namespace

TEST(LevelPictures, EnteringALevelAsksForThePicturesOfTheViewsItsFirstViewLeadsToThenOfTheRest) {
  RoomWorld w;
  auto ahead = std::make_shared<RecordedAhead>();
  w.world.setService<ed::PicturesAhead>(ahead);
  w.panel("scene1", R"({ "name": "scene1", "rect": { "size": [1280, 720] }, "components": [{ "type": "Image", "sprite": "game1/bg" },
    { "type": "scenePanel_common", "Cur_scene": 1, "str1": "near", "str2": "missing" }] })");
  w.panel("near", R"({ "name": "near", "components": [{ "type": "Image", "sprite": "game1/near_bg" },
    { "type": "scenePanel_common", "str1": "far", "str2": "scene1" }],
    "children": [{ "name": "key", "rect": { "size": [110, 90] }, "components": [{ "type": "Image", "sprite": "item/L1_key" }] }] })");
  w.panel("far", R"({ "name": "far", "components": [{ "type": "Image", "sprite": "game1/far_bg" }] })");
  w.panel("unreached", R"({ "name": "unreached", "components": [{ "type": "Image", "sprite": "game1/other" }] })");
  w.enterLevel();
  ASSERT_EQ(ahead->asked.size(), 1u);
  std::vector<ed::PictureUse> expected{
      {"game1/bg", {1280, 720}}, {"game1/near_bg", {}}, {"item/L1_key", {110, 90}}, {"game1/far_bg", {}}, {"game1/other", {}}};  // no size: its own
  EXPECT_EQ(ahead->asked[0], expected);
}

TEST(LevelPictures, EveryShippedLevelNamesThePicturesOfAllItsViewsItsFirstViewsFirst) {
  ed::Resources::setRoot(RoomWorld::shippedRoot());
  for (int level = 1; level <= 8; ++level) {
    std::string folder = "game" + std::to_string(level) + "/scene/";
    auto pictures = ed::TemplatePictures::reachable(folder, "scene1");
    auto first = ed::TemplatePictures::of(folder + "scene1").pictures;
    ASSERT_FALSE(first.empty()) << level;
    EXPECT_EQ(indexOf(pictures, first[0].sprite), 0u) << "level " << level << " begins with its first view";
    for (const auto& view : std::filesystem::directory_iterator(RoomWorld::shippedRoot() + "/" + folder))
      for (const auto& p : ed::TemplatePictures::of(folder + view.path().stem().string()).pictures)
        EXPECT_LT(indexOf(pictures, p.sprite), pictures.size()) << p.sprite << " of " << view.path();
    for (const auto& p : pictures) EXPECT_TRUE(ed::Resources::exists(p.sprite, ed::ResourceKind::Picture)) << p.sprite;
  }
}
