// The hint pages: hint set and page count by level, paying 5 coins per page, the store when
// coins are short, and what happens on closing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/helpPanel.h"
#include "game/content/readTipData.h"
#include "game/core/GameManager.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"

namespace {

namespace fs = std::filesystem;

// The shipped panel template over page pictures of a few hint sets.
class HintAssets {
 public:
  // The process id in the folder name keeps test processes that run at the same time from writing
  // to or deleting each other's assets.
  HintAssets() : dir_(fs::temp_directory_path() / ("ed_hints_" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "help");
    fs::copy_file(fs::path(ContentWorld::shippedAssets()) / "help/helpPanel.json", dir_ / "help/helpPanel.json",
                  fs::copy_options::overwrite_existing);
    // Pairs of hint set and number of pictures. Set 6 stops after one picture and set 2 has none,
    // for the tests of missing pages; set 5 has more pictures than its counter will show.
    for (auto [set, pages] : {std::pair{1, 5}, {3, 8}, {5, 8}, {6, 1}, {9, 2}})
      for (int page = 1; page <= pages; ++page) {
        fs::create_directories(dir_ / "help" / std::to_string(set));
        std::ofstream(dir_ / "help" / std::to_string(set) / (std::to_string(page) + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>";
      }
  }
  ~HintAssets() { fs::remove_all(dir_); }
  std::string path() const { return dir_.string(); }

 private:
  fs::path dir_;
};

// Opens the panel straight from its template for a chosen level and purse, then reads the result
// back from its labels, pictures and the world's preferences.
class HintPanel : public ::testing::Test {
 protected:
  HintPanel() : content(assets.path()) {}

  // Level, coins and hint texts are put in place before the panel is, so it finds them from its
  // first frame. Preferences that a test needs at opening must likewise be set before this call.
  void open(int level, int coins) {
    GameManager::cur_level = level;
    prefs().setInt("goldCount", coins);
    // After the header row the columns are country, set, page and text, so this row is the English
    // text for page 2 of set 3.
    readTipData::readInto("t", fixture::sheet({{"h"}, {"美国", "3", "2", "second page of set 3"}}),
                          readTipData::langhuageDire);
    panelNode = content.place("help/helpPanel");
    ASSERT_NE(panelNode, nullptr);
    panel = panelNode->getComponent<helpPanel>();
    content.run(0.5f);  // the board pops in
  }

  ed::Preferences& prefs() { return content.world.prefs(); }
  ed::Node* find(const char* path) { return panelNode->find(path); }
  std::string counter() { return find("root/jd/Text")->getComponent<ed::Text>()->text; }
  std::string picture() { return find("root/item1")->getComponent<ed::Image>()->sprite; }

  // Declared before content because members are built in this order: the folder has to exist when
  // the world takes its path as the resource root, and it is deleted only after the world is gone.
  HintAssets assets;
  ContentWorld content;
  ed::Node* panelNode = nullptr;
  helpPanel* panel = nullptr;
};

// The first visit to page 2 takes 5 coins, 100 to 95, and records it under Tips2_3, page first and
// then set. Going back and forward again finds that key, so the purse stays at 95.
TEST_F(HintPanel, APageIsPaidOnceAndThenOpensFreely) {
  open(3, 100);
  EXPECT_EQ(counter(), "1/8");
  EXPECT_EQ(picture(), "help/3/1");
  EXPECT_FALSE(find("root/last")->activeSelf());

  content.tap(find("root/next"));
  EXPECT_EQ(prefs().getInt("goldCount"), 95);
  EXPECT_EQ(prefs().getInt("Tips2_3"), 1);
  EXPECT_EQ(counter(), "2/8");
  EXPECT_EQ(picture(), "help/3/2");
  EXPECT_EQ(find("root/infoText")->getComponent<ed::Text>()->text, "second page of set 3");
  EXPECT_TRUE(find("root/last")->activeSelf());

  content.tap(find("root/last"));
  EXPECT_EQ(counter(), "1/8");
  EXPECT_FALSE(find("root/last")->activeSelf());
  content.tap(find("root/next"));
  EXPECT_EQ(counter(), "2/8");
  EXPECT_EQ(prefs().getInt("goldCount"), 95);
}

// 4 coins are one short of the price. Neither the purse nor the paid key may change; the log
// mentioning the store panel's path is the sign that the store was asked for.
TEST_F(HintPanel, ShortOfCoinsTheStoreOpensAndThePageStays) {
  ed::LogCapture log;
  open(3, 4);
  content.tap(find("root/next"));
  EXPECT_EQ(counter(), "1/8");
  EXPECT_EQ(prefs().getInt("goldCount"), 4);
  EXPECT_FALSE(prefs().hasKey("Tips2_3"));
  EXPECT_TRUE(log.contains("Prefabs/public/storePanel"));
}

// Set 6 has only its first picture: the second page is not there to be sold.
TEST_F(HintPanel, APageWithoutItsPictureIsNotSold) {
  ed::LogCapture log;
  // 100 coins are plenty, so only the absent picture can stop the sale, and the store must not be
  // offered either.
  open(6, 100);
  content.tap(find("root/next"));
  EXPECT_EQ(counter(), "1/8");
  EXPECT_EQ(prefs().getInt("goldCount"), 100);
  EXPECT_FALSE(prefs().hasKey("Tips2_6"));
  EXPECT_FALSE(log.contains("Prefabs/public/storePanel"));
  EXPECT_TRUE(log.contains("hint page 2 of set 6 has no picture"));
}

// With allTip set, seven taps lead from page 1 to page 8 on an empty purse, so no page can have
// been charged.
TEST_F(HintPanel, AfterBuyingEveryHintAllPagesOpenAndTheLastHidesNext) {
  prefs().setInt("allTip", 1);
  open(3, 0);
  for (int page = 2; page <= 8; ++page) content.tap(find("root/next"));
  EXPECT_EQ(counter(), "8/8");
  EXPECT_EQ(panel->cur_page, 8);
  EXPECT_FALSE(find("root/next")->activeSelf());
  EXPECT_EQ(prefs().getInt("goldCount"), 0);
}

// At step 2 level 1 uses set 9 instead of its own, and the panel's cur_level holds that set
// number. The paid key and the picture paths follow it: Tips2_9 and help/9.
TEST_F(HintPanel, LevelOneInItsSecondStepShowsHintSetNine) {
  GameManager::SetLevel1Step(2);
  open(1, 10);
  EXPECT_EQ(panel->cur_level, 9);
  EXPECT_EQ(counter(), "1/2");
  EXPECT_EQ(picture(), "help/9/1");
  content.tap(find("root/next"));
  EXPECT_EQ(prefs().getInt("Tips2_9"), 1);
  EXPECT_EQ(picture(), "help/9/2");
  EXPECT_FALSE(find("root/next")->activeSelf());
}

// Level 5's page count is the template's maxPag.
TEST_F(HintPanel, LevelFiveTakesItsPageCountFromTheTemplate) {
  // Set 5 has eight pictures here and the counter still says 6, so the count is not taken from the
  // files.
  open(5, 0);
  EXPECT_EQ(counter(), "1/6");
}

TEST_F(HintPanel, AMissingPictureKeepsThePageButTheCounterMoves) {
  ed::LogCapture log;
  prefs().setInt("allTips2", 1);
  open(2, 0);  // no pictures of set 2 in these assets
  EXPECT_TRUE(log.contains("没有找到资源"));
  // The total of 7 is shown although the set has no picture at all.
  EXPECT_EQ(counter(), "1/7");
  EXPECT_FALSE(find("root/item1")->activeSelf());
}

TEST_F(HintPanel, ClosingHidesTheBannerAndAsksForAnInterstitial) {
  open(3, 0);
  // Capturing starts once the panel is open, so the message can only come from closing it.
  ed::LogCapture log;
  content.tap(find("root/close"));
  content.world.step(0);
  EXPECT_TRUE(log.contains("QX:1.提示页面关闭的时候弹出插页"));
  EXPECT_EQ(content.world.find("helpPanel"), nullptr);
}

// The game manager's hint request places this panel; level 1's first pages are free.
TEST_F(HintPanel, TheGameManagersHintRequestOpensItOnce) {
  // The request puts the panel under Canvas_ui/Root, so that path is built first; open() is not
  // used because the manager does the placing.
  content.world.createNode("Root", content.world.createNode("Canvas_ui"));
  GameManager::cur_level = 1;
  GameManager* gm = GameManager::GetInstance();
  gm->reqHelp();
  content.run(0.5f);
  ed::Node* opened = GameManager::helpPanelOBJ.get();
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(opened->getComponent<helpPanel>(), nullptr);
  EXPECT_EQ(opened->parent()->name(), "Root");
  EXPECT_EQ(opened->find("root/item1")->getComponent<ed::Image>()->sprite, "help/1/1");
  // A second request while the panel is open must keep the same node, not stack another one: Root
  // still has a single child.
  gm->reqHelp();
  content.run(0.1f);
  EXPECT_EQ(GameManager::helpPanelOBJ.get(), opened);
  EXPECT_EQ(content.world.find("Canvas_ui/Root")->childCount(), 1u);
}

}  // namespace
