// The dialogue panel played from the shipped template: portraits by speaker code, typing,
// "next", "pass", and the callback at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/content/readMessagePanel.h"
#include "game/content/talkInfos.h"
#include "tests/game/content/ContentWorld.h"
#include "tests/game/content/SheetFixture.h"

namespace {

using fixture::sheet;

class DialoguePanel : public ::testing::Test {
 protected:
  void SetUp() override {
    talkInfos::readInto("t", sheet({{"h"},
                                    {"USA", "n", "1", "0|Hello", "1|Who are you?", "0|Me."},
                                    {"USA", "n", "2", "1|Meow", "2|Purr"},
                                    {"USA", "n", "3", "0|Look", "3|A bell rings."},
                                    {"USA", "n", "4", "2|", "0|Quiet"},
                                    {"USA", "n", "5", "7|Nobody drew me"},
                                    {"中国", "n", "6", "0|只有中文"}}),
                        talkInfos::langhuageDire);
    otherInfo::readInto("t", sheet({{"h"}, {"USA", "7", "Narrator"}}), otherInfo::langhuageDire);
    panelNode = content.place("Prefabs/public/talkPanel");
    ASSERT_NE(panelNode, nullptr);
    panel = panelNode->getComponent<readMessagePanel>();
    ASSERT_NE(panel, nullptr);
  }

  void play(int talkId) {
    panel->showTalk(talkId, [this] { ++callbacks; });
  }
  ed::Node* find(const char* path) { return panelNode->find(path); }
  float x(const char* path) { return find(path)->rect.position.x; }
  std::string line() { return find("info/Text")->getComponent<ed::Text>()->text; }
  std::string otherPicture() { return find("other")->getComponent<ed::Image>()->sprite; }
  // Waits for the current line to be typed out and taps "next".
  void next() {
    content.run(1.5f);
    ASSERT_TRUE(find("next")->activeSelf());
    content.tap(find("next"));
  }

  ContentWorld content;
  ed::Node* panelNode = nullptr;
  readMessagePanel* panel = nullptr;
  int callbacks = 0;
};

TEST_F(DialoguePanel, PortraitsFollowTheSpeakersAndTheLastNextCloses) {
  play(1);
  EXPECT_EQ(line(), "");
  content.run(0.4f);
  EXPECT_EQ(line(), "") << "the speech box fades in before the first line is typed";
  content.run(1.0f);
  EXPECT_EQ(line(), "Hello");
  EXPECT_FLOAT_EQ(x("avatar"), -430);
  EXPECT_FLOAT_EQ(x("other"), 1000);
  EXPECT_FALSE(find("pbj")->activeSelf());

  content.tap(find("next"));
  EXPECT_FALSE(find("next")->activeSelf()) << "hidden until the next line is typed out";
  content.run(1.5f);
  EXPECT_EQ(line(), "Who are you?");
  EXPECT_EQ(otherPicture(), "avatar/avatar_1");
  EXPECT_FLOAT_EQ(x("other"), 396);
  EXPECT_FLOAT_EQ(x("avatar"), -1000);

  next();
  content.run(1.5f);
  EXPECT_FLOAT_EQ(x("avatar"), -430);
  EXPECT_FLOAT_EQ(x("other"), 1000);

  next();
  content.run(0.2f);
  EXPECT_EQ(callbacks, 0) << "the callback waits for the fade";
  content.run(0.3f);
  EXPECT_EQ(callbacks, 1);
  content.run(1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(content.world.find("talkPanel"), nullptr);
}

TEST_F(DialoguePanel, TwoOtherSpeakersInARowOnlySwapThePicture) {
  play(2);
  content.run(2);
  EXPECT_FLOAT_EQ(x("other"), 396);
  next();
  content.run(0.1f);
  EXPECT_EQ(otherPicture(), "avatar/avatar_2");
  content.run(1);
  EXPECT_FLOAT_EQ(x("other"), 396);
}

TEST_F(DialoguePanel, NarrationSendsBothPortraitsAwayAndLeavesTheNarratorLabel) {
  play(3);
  content.run(2);
  find("pbj")->setActive(true);
  next();
  content.run(1.5f);
  EXPECT_FLOAT_EQ(x("avatar"), -1000);
  EXPECT_FLOAT_EQ(x("other"), 1000);
  EXPECT_TRUE(find("pbj")->activeSelf());
  EXPECT_EQ(line(), "A bell rings.");
}

TEST_F(DialoguePanel, AnEmptyLineShowsNextAtOnce) {
  play(4);
  content.run(0.6f);
  EXPECT_TRUE(find("next")->activeSelf());
  EXPECT_EQ(line(), "");
}

// "next" types ">>>" in over half a second and away over the next half, for as long as the panel
// lives, letter by letter at a typing tween's moments; between letters nothing runs, and the
// world knows when the next one is due, so a window resting here sleeps until then.
TEST_F(DialoguePanel, NextTypesItsArrowsInAndOutAtTheirPaceWithNothingRunningBetween) {
  play(4);
  content.run(1.0f);  // "other" has slid in; the line is empty, so "next" is up
  ed::Text* label = find("next/Text")->getComponent<ed::Text>();
  std::vector<std::string> texts;
  std::vector<double> fullAt;  // when ">>>" appeared
  for (int frame = 0; frame < 180; ++frame) {
    std::string before = label->text;
    content.run(1.0f / 60);
    if (label->text == before) continue;
    texts.push_back(label->text);
    if (label->text == ">>>") fullAt.push_back(content.world.time().now());
    EXPECT_EQ(content.world.tweens().activeCount(), 0) << "a tween runs at rest";
    ASSERT_TRUE(content.world.untilWake()) << "no wake for the next letter";
    EXPECT_LE(*content.world.untilWake(), 1.0 / 6 + 0.02 + 1e-6);
  }
  const std::vector<std::string> cycle = {">", ">>", ">>>", ">>", ">", ""};
  ASSERT_GE(texts.size(), 12u);
  size_t start = size_t(std::find(cycle.begin(), cycle.end(), texts[0]) - cycle.begin());
  ASSERT_LT(start, cycle.size()) << texts[0];
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], cycle[(start + i) % cycle.size()]) << i;
  ASSERT_GE(fullAt.size(), 2u);
  EXPECT_NEAR(fullAt[1] - fullAt[0], 1.0, 0.03) << "one cycle a second";
}

TEST_F(DialoguePanel, PassClosesOnceAfterTheFade) {
  play(1);
  content.run(0.8f);
  content.tap(find("pass"));
  EXPECT_FALSE(find("pass")->activeSelf());
  content.run(0.25f);
  EXPECT_EQ(callbacks, 0);
  content.run(0.1f);
  EXPECT_EQ(callbacks, 1);
  content.run(3);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(DialoguePanel, AMissingPortraitKeepsThePreviousPicture) {
  ed::LogCapture log;
  play(5);
  content.run(0.6f);
  EXPECT_TRUE(log.contains("没有找到资源"));
  EXPECT_EQ(otherPicture(), "avatar/avatar_1");
}

// Our choice where the table has no lines in the player's language: end at once, so whoever
// waits for the conversation goes on.
TEST_F(DialoguePanel, NoLinesInThisLanguageClosesAtOnceWithTheCallback) {
  play(6);
  EXPECT_EQ(callbacks, 1);
  content.world.step(0);
  EXPECT_EQ(content.world.find("talkPanel"), nullptr);
}

TEST_F(DialoguePanel, TheNarratorLabelComesFromTheOtherTextTable) {
  EXPECT_EQ(find("pbj")->getComponent<ed::Text>()->text, "Narrator");
}

}  // namespace
