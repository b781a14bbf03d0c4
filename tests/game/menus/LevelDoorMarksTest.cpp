// The marks on the level-select doors: a seal on each finished level's door, the lamplight
// frame on the door the start button plays, none once the whole game is finished.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameManager.h"
#include "game/core/LevelContent.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

// Door of each level on the panel ("root/1" … "root/7"); level 5 has none.
const int kLevels[7] = {1, 2, 3, 4, 6, 7, 8};

struct Doors {
  MenuWorld w;
  ed::Node* levels = nullptr;
  void open() {
    ed::Node* home = w.open("home/homePanel");
    w.run(0.5);
    ASSERT_TRUE(w.tap(home, "root/levels"));
    levels = home->find("LevelPanel");
    w.run(0.5);
  }
  // The doors whose MARK shows, as their levels: "1,2".
  std::string marked(const std::string& mark) {
    std::string out;
    for (int door = 1; door <= 7; ++door)
      if (w.active(levels, "root/" + std::to_string(door) + "/" + mark))
        out += (out.empty() ? "" : ",") + std::to_string(kLevels[door - 1]);
    return out;
  }
};

}  // namespace

TEST(LevelDoorMarks, FinishedDoorsAreSealedAndTheCurrentOneIsLit) {
  Doors d;
  for (int level : {1, 2, 3, 4, 6}) GameManager::SetPassLevel(level);
  d.w.prefs().setInt("curLevel", 7);
  d.open();
  EXPECT_EQ(d.marked("done"), "1,2,3,4,6") << "level 5 has no door; its progress marks none";
  EXPECT_EQ(d.marked("current"), "7");
}

TEST(LevelDoorMarks, AFreshGameLightsTheFirstDoorAndAFinishedGameNone) {
  {
    Doors d;
    d.open();
    EXPECT_EQ(d.marked("done"), "");
    EXPECT_EQ(d.marked("current"), "1");
  }
  Doors d;
  for (int level : kLevels) GameManager::SetPassLevel(level);
  d.w.prefs().setInt("curLevel", 8);
  d.w.prefs().setInt("IsPassOver", 1);
  d.w.prefs().setInt("endingShown", 1);  // past the ending, which would take the screen first
  d.open();
  std::string shown;  // a level still without content has its door hidden, marks and all
  for (int level : kLevels)
    if (LevelContent::hasContent(level)) shown += (shown.empty() ? "" : ",") + std::to_string(level);
  EXPECT_EQ(d.marked("done"), shown);
  EXPECT_EQ(d.marked("current"), "") << "the start button offers a restart, not a door";
}

TEST(LevelDoorMarks, AReplayedLevelShowsBothMarks) {
  Doors d;
  GameManager::SetPassLevel(2);
  d.w.prefs().setInt("curLevel", 2);
  d.open();
  EXPECT_EQ(d.marked("done"), "2");
  EXPECT_EQ(d.marked("current"), "2");
}
