// The tip toast opened through the game manager: 5 seconds, the first timer ends it, a repeated
// id is ignored.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameTIshi.h"
#include "game/core/GameManager.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"

namespace {

// Drives the tip toast through GameManager::showTip with game time advanced by hand. SetUp loads a
// two-row tip table and creates Canvas_ui/Root before a tip is requested, and the tests then read
// text and alpha from the toast the manager holds in its static tipPanelOBJ.
class TipPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    GameTIshi::readInto("t", fixture::sheet({{"h"}, {"美国", "1", "Well done"}, {"美国", "8", "Get coins"}}),
                        GameTIshi::langhuageDire);
    content.world.createNode("Root", content.world.createNode("Canvas_ui"));
  }
  ed::Node* toast() { return GameManager::tipPanelOBJ.get(); }
  std::string text() { return toast()->find("info/Text")->getComponent<ed::Text>()->text; }
  float alpha() { return toast()->find("info")->getComponent<ed::Image>()->color.a; }

  ContentWorld content;
};

TEST_F(TipPanel, ShowsForFiveSecondsThenFadesAway) {
  GameManager::GetInstance()->showTip(1);
  ASSERT_NE(toast(), nullptr);
  EXPECT_EQ(text(), "Well done");
  content.run(0.6f);
  EXPECT_FLOAT_EQ(alpha(), 1);
  // Game time is now 5.2 s: past the five seconds but still inside the fade, so the toast exists
  // with a lower alpha.
  content.run(4.6f);
  ASSERT_NE(toast(), nullptr);
  EXPECT_LT(alpha(), 1);
  content.run(0.5f);
  EXPECT_EQ(toast(), nullptr);
}

TEST_F(TipPanel, TheFirstTimerEndsTheToastWhateverCameAfter) {
  GameManager* gm = GameManager::GetInstance();
  gm->showTip(1);
  content.run(1);
  gm->showTip(1);  // the same id: ignored, no further timer
  content.run(1);
  gm->showTip(8);
  EXPECT_EQ(text(), "Get coins");
  // Tip 8 is only 3.6 s old at the end of this run, while tip 1 was shown 5.6 s ago.
  content.run(3.1f + 0.5f);
  EXPECT_EQ(toast(), nullptr);
}

TEST_F(TipPanel, IdZeroIsNeverShownOnANewPanel) {
  GameManager::GetInstance()->showTip(0);
  ASSERT_NE(toast(), nullptr);
  EXPECT_EQ(text(), "");
  content.run(6);
  EXPECT_NE(toast(), nullptr);
}

}  // namespace
