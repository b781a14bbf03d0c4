// The pictures a level's views and pop-ups draw, gathered from its templates and handed to the
// drawing to decode ahead whenever a view comes on screen, nearest first, at the size drawn.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/PicturesAhead.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplatePictures.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"
#include "tests/support/SolidPng.h"

namespace {

// Decodes nothing and keeps each request in the order it came, so a test can count the requests
// and compare the latest list, asked.back().
class RecordedAhead : public ed::PicturesAhead {
 public:
  void decodeAhead(const std::vector<ed::PictureUse>& pictures) override { asked.push_back(pictures); }
  std::vector<std::vector<ed::PictureUse>> asked;
};

// Gives the first position of the sprite, or the list's size when it is absent; "less than size()"
// therefore means the picture is in the list.
size_t indexOf(const std::vector<ed::PictureUse>& pictures, const std::string& sprite) {
  for (size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i].sprite == sprite) return i;
  return pictures.size();
}


// scene1 leads to near and side, near to far; "other" only code opens.
void writeLevel(RoomWorld& w) {
  // No template is written for "missing", so the gathering has to pass over a name that leads
  // nowhere.
  w.panel("scene1", R"({ "name": "scene1", "rect": { "size": [1280, 720] }, "components": [{ "type": "Image", "sprite": "game1/bg" },
    { "type": "scenePanel_common", "Cur_scene": 1, "str1": "near", "str2": "side", "str3": "missing" }] })");
  w.panel("near", R"({ "name": "near", "components": [{ "type": "Image", "sprite": "game1/near_bg" },
    { "type": "scenePanel_common", "str1": "far" }],
    "children": [{ "name": "key", "rect": { "size": [110, 90] }, "components": [{ "type": "Image", "sprite": "item/L1_key" }] }] })");
  w.panel("side", R"({ "name": "side", "components": [{ "type": "Image", "sprite": "game1/side_bg" }] })");
  w.panel("far", R"({ "name": "far", "components": [{ "type": "Image", "sprite": "game1/far_bg" }] })");
  w.panel("other", R"({ "name": "other", "components": [{ "type": "Image", "sprite": "game1/other" }] })");
  w.assets.write("Prefabs/public/PJPanel.json", R"({ "name": "PJPanel", "components": [{ "type": "Image", "sprite": "ui/frame" }] })");
}

}  // namespace

TEST(LevelPictures, ThePicturesOfTheViewsOnScreenAndAroundComeInTheTapsTheyAreAwayAskedAgainAtEachView) {
  RoomWorld w;
  auto ahead = std::make_shared<RecordedAhead>();
  // Set before the level is entered, so that the request made on entry is recorded too.
  w.world.setService<ed::PicturesAhead>(ahead);
  writeLevel(w);
  w.enterLevel();
  ASSERT_EQ(ahead->asked.size(), 1u);
  // No size: its own. The pop-ups come a tap away, after the views the one on screen leads to.
  std::vector<ed::PictureUse> atEntry{{"game1/bg", {1280, 720}}, {"game1/near_bg", {}}, {"item/L1_key", {110, 90}},
                                      {"game1/side_bg", {}},     {"ui/frame", {}},      {"game1/far_bg", {}},
                                      {"game1/other", {}}};
  // Order and size both count. The key, a child of near, follows near's own background at 110 by
  // 90, and far comes after the pop-up because it is two taps away.
  EXPECT_EQ(ahead->asked.back(), atEntry);

  w.open("near");
  ASSERT_EQ(ahead->asked.size(), 2u);
  // scene1 is a tap back, side two taps (before the views no view leads to).
  std::vector<ed::PictureUse> fromNear{{"game1/near_bg", {}}, {"item/L1_key", {110, 90}}, {"game1/far_bg", {}},
                                       {"game1/bg", {1280, 720}}, {"ui/frame", {}},       {"game1/side_bg", {}},
                                       {"game1/other", {}}};
  EXPECT_EQ(ahead->asked.back(), fromNear);
  w.frame();
  EXPECT_EQ(ahead->asked.size(), 2u) << "asked once per view coming on screen";

  // Going back to scene1 must give the entry list again: the order depends on the view on screen,
  // not on the views visited before.
  gameSceneManager::instance->lastPanel(false);
  w.frame();
  ASSERT_EQ(ahead->asked.size(), 3u);
  EXPECT_EQ(ahead->asked.back(), atEntry);
}

TEST(LevelPictures, AReadingPanelAnItemInTheBarOpensComesRightAfterTheViewOnScreenAndIsTheOneSelectingOpens) {
  RoomWorld w;
  auto ahead = std::make_shared<RecordedAhead>();
  w.world.setService<ed::PicturesAhead>(ahead);
  writeLevel(w);
  w.panel("Event_ruyuanZM", R"({ "name": "Event_ruyuanZM", "components": [{ "type": "Image", "sprite": "game1/letter" }] })");
  w.enterLevel();
  size_t asked = ahead->asked.size();
  // No view leads to the letter and no item opens it yet, but it is in the level's folder and so
  // must still be listed.
  EXPECT_LT(indexOf(ahead->asked.back(), "game1/letter"), ahead->asked.back().size()) << "with the views only code opens";

  // The view on screen stays the same here, so the one extra request can come only from the change
  // in the bar.
  gameSceneManager::instance->getItem("L1_1_ruyuanZM", true);
  w.frame();
  ASSERT_EQ(ahead->asked.size(), asked + 1) << "asked again when the bar's items change";
  // Selecting the letter is a tap away from any view, and the letter is there to be read: right
  // after the view on screen, before the views it leads to and further ones.
  const auto& withLetter = ahead->asked.back();
  // The room's background is at 0, so the letter must be at 1, ahead of near's pictures.
  EXPECT_EQ(indexOf(withLetter, "game1/letter"), indexOf(withLetter, "game1/bg") + 1);

  w.open("near");
  const auto& fromNear = ahead->asked.back();
  // The view near draws two pictures, its background at 0 and the key at 1, which puts the letter
  // at 2.
  EXPECT_EQ(indexOf(fromNear, "game1/letter"), indexOf(fromNear, "item/L1_key") + 1);
  gameSceneManager::instance->lastPanel(false);
  w.frame();

  // Ties the forecast to the real behaviour: if selecting opened a panel of another name, the
  // pictures decoded ahead would be the wrong ones.
  w.select("L1_1_ruyuanZM");
  EXPECT_NE(w.view("Event_ruyuanZM"), nullptr) << "the panel ahead is the one selecting opens";
}

TEST(LevelPictures, PicturesAreNamedAtTheSizeTheyAreDrawnScalesAndNestedTemplatesIncluded) {
  RoomWorld w;
  // The seal's node gives no size, so the size comes from the picture itself; that is why this one
  // needs a real file of 50 by 40.
  w.assets.write("game1/seal.png", ed::test::solidPng(50, 40, 0xFFFF0000));
  w.assets.write("puzzles/board.json", R"({ "name": "board", "rect": { "size": [300, 200], "scale": [3, 3] },
    "components": [{ "type": "Image", "sprite": "game1/board" }] })");
  w.panel("scene1", R"({ "name": "scene1", "rect": { "scale": [2, 2] }, "children": [
    { "name": "plate", "rect": { "size": [100, 50], "scale": [1.5, 1] }, "components": [{ "type": "Image", "sprite": "game1/plate" }],
      "children": [{ "name": "seal", "components": [{ "type": "Image", "sprite": "game1/seal" }] }] },
    { "template": "puzzles/board", "rect": { "scale": [0.5, 0.5] } }] })");
  // Scales multiply down the tree. The plate is 100 * 2 * 1.5 = 300 by 50 * 2 * 1 = 100. The seal
  // inherits both scales: 50 * 3 = 150 by 40 * 2 = 80. For the board the 0.5 given where it is
  // nested replaces the template's own 3: 300 * 2 * 0.5 = 300 by 200 * 2 * 0.5 = 200.
  std::vector<ed::PictureUse> expected{{"game1/plate", {300, 100}}, {"game1/seal", {150, 80}}, {"game1/board", {300, 200}}};
  EXPECT_EQ(ed::TemplatePictures::of("game1/scene/scene1").pictures, expected);
}

TEST(LevelPictures, EveryShippedLevelNamesThePicturesOfAllItsViewsItsFirstViewsFirst) {
  // There is no RoomWorld in this test, so the resource root is pointed at the shipped assets
  // directly.
  ed::Resources::setRoot(RoomWorld::shippedRoot());
  for (const std::string& popup : gameSceneManager::kLevelPopups)
    EXPECT_TRUE(ed::Resources::exists(popup, ed::ResourceKind::Template)) << popup;
  for (int level = 1; level <= 8; ++level) {
    std::string folder = "game" + std::to_string(level) + "/scene/";
    // Starts from scene1 with the same pop-up list the game uses, so a pop-up added there is
    // covered here as well.
    auto pictures = ed::TemplatePictures::reachable(folder, {{"scene1"}, {}, gameSceneManager::kLevelPopups});
    auto first = ed::TemplatePictures::of(folder + "scene1").pictures;
    // An ASSERT because first[0] is read next.
    ASSERT_FALSE(first.empty()) << level;
    EXPECT_EQ(indexOf(pictures, first[0].sprite), 0u) << "level " << level << " begins with its first view";
    // Walks the folder itself, so a view that no other view leads to is checked too. The iterator
    // throws if a level's folder does not exist.
    for (const auto& view : std::filesystem::directory_iterator(RoomWorld::shippedRoot() + "/" + folder))
      for (const auto& p : ed::TemplatePictures::of(folder + view.path().stem().string()).pictures)
        EXPECT_LT(indexOf(pictures, p.sprite), pictures.size()) << p.sprite << " of " << view.path();
    // The opposite direction: each picture named must exist among the shipped ones, which catches
    // a misspelt sprite in a template.
    for (const auto& p : pictures) EXPECT_TRUE(ed::Resources::exists(p.sprite, ed::ResourceKind::Picture)) << p.sprite;
  }
}
