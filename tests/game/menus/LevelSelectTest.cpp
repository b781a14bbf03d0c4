// The level select: which level each door starts, the replay buttons of finished levels and
// their price.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/LevelContent.h"
#include "game/menus/homePanel.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

// Tests store the progress they need first and call openLevels afterwards, which fills home and
// levels; until then both are null.
class LevelSelect : public ::testing::Test {
 protected:
  // The checks in here are EXPECT, not ASSERT, because ASSERT needs a function returning void and
  // this one returns the panel.
  ed::Node* openLevels() {
    home = w.open("home/homePanel");
    w.run(0.5);
    EXPECT_TRUE(w.tap(home, "root/levels"));
    levels = home->find("LevelPanel");
    w.run(0.5);
    return levels;
  }
  // Progress of LEVEL that the replay must remove, in room 2.
  void playLevel(int level) {
    GameManager::SetPassLevel(level);
    std::string l = std::to_string(level);
    w.prefs().setInt("L" + l + "_OverGuiZi220", 1);
    w.prefs().setString("Inventory" + l, "key1");
  }
  // One leftover key is enough for true, so EXPECT_FALSE(played(n)) demands that all three traces
  // playLevel wrote are gone, while EXPECT_TRUE proves only that something is left.
  bool played(int level) {
    std::string l = std::to_string(level);
    return w.prefs().hasKey("isPassLevel" + l) || w.prefs().hasKey("L" + l + "_OverGuiZi220") ||
           w.prefs().hasKey("Inventory" + l);
  }
  MenuWorld w;
  ed::Node* home = nullptr;
  ed::Node* levels = nullptr;
};

// Levels are written one by one: the doors of those not shipped yet are hidden (see
// GameManagerTest for the rule itself), the others start their level.
TEST_F(LevelSelect, EachDoorStartsItsLevelAndNoneStartsLevelFive) {
  const int expected[7] = {1, 2, 3, 4, 6, 7, 8};
  for (int door = 1; door <= 7; ++door) {
    // A tapped door starts a level and changes the saved state, so each door gets a world of its
    // own.
    MenuWorld world;
    ed::Node* h = world.open("home/homePanel");
    world.run(0.5);
    ASSERT_TRUE(world.tap(h, "root/levels"));
    world.run(0.5);
    std::string path = "LevelPanel/root/" + std::to_string(door);
    bool shipped = LevelContent::hasContent(expected[door - 1]);
    EXPECT_EQ(world.active(h, path), shipped) << "door " << door;
    // A hidden door can't be tapped: tap would fail on it, so its check ends here.
    if (!shipped) continue;
    ASSERT_TRUE(world.tap(h, path));
    EXPECT_EQ(GameManager::cur_level, expected[door - 1]) << "door " << door;
    EXPECT_EQ(world.prefs().getInt("curLevel"), expected[door - 1]);
  }
}

TEST_F(LevelSelect, ReplayButtonsShowOnlyForFinishedLevels) {
  playLevel(2);
  playLevel(5);
  openLevels();
  // Level 5 is among the finished ones on purpose: it has no door, yet it does have a replay
  // button.
  for (int level = 1; level <= 6; ++level)
    EXPECT_EQ(w.active(levels, "root/ClearData/" + std::to_string(level)), level == 2 || level == 5) << level;
  EXPECT_EQ(w.label(levels, "root/ClearData/2/Text"), "Replay");
}

TEST_F(LevelSelect, ReplayingCostsTwentyCoinsAndNineteenAreNotEnough) {
  playLevel(3);
  w.prefs().setInt("goldCount", 19);
  openLevels();
  ASSERT_TRUE(w.tap(levels, "root/ClearData/3"));
  EXPECT_EQ(w.prefs().getInt("goldCount"), 19);
  EXPECT_TRUE(played(3));
  EXPECT_EQ(w.childrenNamed(levels, "shopPanel"), 1);
  EXPECT_EQ(GameManager::tipPanelOBJ->parent(), w.uiRoot());  // tip 8 says why
  EXPECT_TRUE(w.active(levels, "root/ClearData/3"));

  // Exactly the price, which must be enough and leave 0. The shop and the tip from the refused try
  // are removed first, since tap fails when another node lies over the button.
  w.prefs().setInt("goldCount", 20);
  w.run(0.5);
  w.world.destroy(levels->find("shopPanel"));
  w.world.destroy(GameManager::tipPanelOBJ.get());
  w.run(0.1);
  ASSERT_TRUE(w.tap(levels, "root/ClearData/3"));
  EXPECT_EQ(w.prefs().getInt("goldCount"), 0);
  EXPECT_FALSE(played(3));
  EXPECT_FALSE(w.active(levels, "root/ClearData/3"));
  EXPECT_EQ(w.label(levels, "root/gold/Text"), "0");
}

TEST_F(LevelSelect, ReplayingLevelOneIsFreeEvenWithoutCoins) {
  playLevel(1);
  // Level 4 is the control: replaying level 1 must leave another level's progress alone.
  playLevel(4);
  w.prefs().setInt("goldCount", 0);
  openLevels();
  ASSERT_TRUE(w.tap(levels, "root/ClearData/1"));
  EXPECT_FALSE(played(1));
  EXPECT_TRUE(played(4));
  EXPECT_EQ(w.prefs().getInt("goldCount"), 0);
  EXPECT_EQ(w.childrenNamed(levels, "shopPanel"), 0);
}

}  // namespace
