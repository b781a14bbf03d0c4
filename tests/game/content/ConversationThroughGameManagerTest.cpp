// The game manager's conversations reach the dialogue panel: a conversation plays to its end
// callback, and a new one closes the open one first, whose callback still runs once.
#include <gtest/gtest.h>

#include "game/content/talkInfos.h"
#include "game/core/GameManager.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"

namespace {

TEST(ConversationThroughGameManager, PlaysAndAReplacedConversationStillEnds) {
  ContentWorld content;
  talkInfos::readInto("t", fixture::sheet({{"h"}, {"USA", "n", "1", "0|Hello"}, {"USA", "n", "2", "1|Meow"}}),
                      talkInfos::langhuageDire);
  ed::Node* canvas = content.world.createNode("Canvas_scene");
  content.world.createNode("PanelRoot", canvas)->rect.size = {1280, 720};
  GameManager* gm = GameManager::GetInstance();
  ASSERT_NE(gm, nullptr);

  int first = 0, second = 0;
  gm->showTalk(1, [&] { ++first; });
  content.run(1.5f);
  ed::Node* panel = GameManager::talkPanelOBJ.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->find("next")->activeSelf()) << "the first line was typed out";

  gm->showTalk(2, [&] { ++second; });
  content.run(1.5f);
  EXPECT_EQ(first, 1) << "closing the open conversation runs its callback";
  ed::Node* now = GameManager::talkPanelOBJ.get();
  ASSERT_NE(now, nullptr);
  content.tap(now->find("next"));
  content.run(1.0f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
}

}  // namespace
