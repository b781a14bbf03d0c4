// The animation player's states and keyframes, and the UI tweens (fade, colour, typing).
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/PresentationFixture.h"

namespace ed::test {
namespace {

class AnimatorTest : public PresentationFixture {
 protected:
  Node* build() {
    // Each key is a time in seconds followed by its value or values. "wobble" is a property the
    // Animator does not know, put there to provoke the warning that a test looks for.
    Json doc = Json::parse(R"({"name": "anim", "components": [{"type": "Animator", "defaultState": "idle",
      "states": {
        "idle": {"length": 1, "loop": true,
                 "tracks": [{"path": "hand", "property": "positionX", "keys": [[0, 0], [1, 100]]}]},
        "zengyang": {"length": 2, "next": "",
                 "tracks": [{"path": "hand", "property": "scale", "keys": [[0, 1, 1], [2, 3, 3]]},
                            {"path": "glow", "property": "active", "keys": [[0, 0], [1, 1]]},
                            {"path": "hand", "property": "alpha", "keys": [[0, 0], [1, 1]]},
                            {"path": "hand", "property": "sprite", "keys": [[0, "a"], [1.5, "b"]]},
                            {"path": "hand", "property": "wobble", "keys": [[0, 1]]}]},
        "intro": {"length": 0.5, "next": "idle"}}}],
      "children": [{"name": "hand", "components": [{"type": "Image"}]}, {"name": "glow"}]})",
                           nullptr);
    return TemplateLoader::instantiate(doc, "anim", canvas_);
  }
};

TEST_F(AnimatorTest, StartsItsDefaultStateAndLoops) {
  Node* n = build();
  auto* anim = n->getComponent<Animator>();
  frame(45);  // 0.75 s
  EXPECT_EQ(anim->currentStateName(), "idle");
  // At 0.75 s of the 0 to 100 track the hand is at 75. One frame moves it about 1.7, so the
  // tolerance allows for a single frame of difference.
  EXPECT_NEAR(n->find("hand")->rect.position.x, 75, 2);
  frame(45);  // 1.5 s: looped once
  // The normalised time keeps counting through loops. Its fraction, 0.5, gives the place in the
  // track and so x = 50.
  EXPECT_NEAR(anim->normalizedTime(), 1.5f, 0.02f);
  EXPECT_NEAR(n->find("hand")->rect.position.x, 50, 2);
}

TEST_F(AnimatorTest, OneShotStateRunsPastItsEndAndHoldsItsLastFrame) {
  // Capturing starts before build() because the unknown property is reported while the template is
  // built, not when the state plays.
  LogCapture log;
  Node* n = build();
  auto* anim = n->getComponent<Animator>();
  EXPECT_TRUE(log.contains("state zengyang has a track of unknown property \"wobble\""));
  anim->play("zengyang");
  // No frame has run since play(), so the keys at time 0 must be applied at once.
  EXPECT_FALSE(n->find("glow")->activeSelf());
  frame(75);  // 1.25 s
  Node* hand = n->find("hand");
  EXPECT_TRUE(n->find("glow")->activeSelf());
  EXPECT_FLOAT_EQ(hand->getComponent<Image>()->color.a, 1);
  // Sprites switch at their key and do not blend: "b" is due at 1.5 s, so "a" still shows at 1.25
  // s.
  EXPECT_EQ(hand->getComponent<Image>()->sprite, "a");
  frame(60);  // 2.25 s
  // 2.25 s of a 2 s state is 1.125, so time runs on past the end while the values stay at their
  // last keys.
  EXPECT_GT(anim->normalizedTime(), 1);
  EXPECT_TRUE(anim->isName("zengyang"));
  EXPECT_FLOAT_EQ(hand->rect.scale.x, 3);
  EXPECT_EQ(hand->getComponent<Image>()->sprite, "b");
}

TEST_F(AnimatorTest, MovesOnToTheNextStateAndIgnoresUnknownOnes) {
  Node* n = build();
  auto* anim = n->getComponent<Animator>();
  anim->play("intro");
  // "intro" takes 30 frames, which leaves 10 for "idle". Its time starts afresh at the change, so
  // it reads about 0.17 rather than carrying on from "intro".
  frame(40);
  EXPECT_EQ(anim->currentStateName(), "idle");
  EXPECT_LT(anim->normalizedTime(), 0.2f);
  LogCapture log;
  anim->play("nope");
  EXPECT_EQ(anim->currentStateName(), "idle");
  EXPECT_TRUE(log.contains("no state \"nope\""));
}

TEST(TypingTest, CharactersOfTheNewTextReplaceThoseOfTheOld) {
  // Progress counts characters, not bytes, over the longer of the two texts, rounded to the
  // nearest. ">>>" to nothing at 0.34 is 1.02 of 3, so one character goes. With rich set, tags
  // cost nothing: "red end" has 7 visible characters, and 0.3 of them shows 2. Without it tags
  // count as text: 0.4 of 9 is 3.6, so 4 characters show.
  struct Case {
    const char* from;
    const char* to;
    float t;
    bool rich;
    const char* shown;
  } cases[] = {{"", "你好世界", 0.5f, true, "你好"},
               {"", "你好世界", 1, true, "你好世界"},
               {">>>", "", 0.34f, true, ">>"},
               {"abcd", "XY", 0.5f, true, "XYcd"},
               {"", "<color=#ff0000>red</color> end", 0.3f, true, "<color=#ff0000>re"},
               {"", "<b>ab</b>", 1, true, "<b>ab</b>"},
               {"", "<b>ab</b>", 0.4f, false, "<b>a"}};
  for (auto& c : cases) EXPECT_EQ(UiTweens::typedAt(c.from, c.to, c.t, c.rich), c.shown) << c.from << " → " << c.to;
}

class UiTweenTest : public PresentationFixture {};

TEST_F(UiTweenTest, FadeColourAndTypeRunFromTheValueAtTheirStart) {
  Node* n = box("mask", {0, 0}, {100, 100});
  auto* image = n->getComponent<Image>();
  image->color = {0, 0, 0, 1};
  bool done = false;
  UiTweens::fade(image, 0, 1).setEase(Ease::Linear).onComplete([&] { done = true; });
  frame(30);
  EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
  // One frame more than the full second, so that rounding in the frame time cannot leave the tween
  // unfinished.
  frame(31);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  auto* text = box("label", {0, 0}, {100, 100}, nullptr, false)->addComponent<Text>();
  text->text = "old";
  // Runs beside the typing below on the same label. Delay and duration add up to 1 s, so the 61
  // frames cover both.
  UiTweens::color(text, {1, 0, 0, 1}, 0.5f).setDelay(0.5f);
  UiTweens::type(text, "new text", 0.5f).setEase(Ease::Linear);
  frame(61);
  EXPECT_EQ(text->text, "new text");
  EXPECT_EQ(text->typingTo, "");
  // While a text types in, the label knows the whole of it (it is laid out as that).
  text->text.clear();
  UiTweens::type(text, "typed in", 0.5f).setEase(Ease::Linear);
  frame(15);
  EXPECT_EQ(text->typingTo, "typed in");
  // rfind from position 0 tests for a prefix: halfway through, the label holds only the beginning
  // of the new text.
  EXPECT_EQ(std::string("typed in").rfind(text->text, 0), 0u) << text->text;
  EXPECT_LT(text->text.size(), 8u);
  frame(31);
  EXPECT_EQ(text->typingTo, "");
  EXPECT_EQ(text->color, (Color{1, 0, 0, 1}));
  // A tween dies with its node; nothing runs on a dead graphic.
  UiTweens::fade(image, 1, 1);
  world_.destroyImmediate(n);
  // There is nothing to assert here. These frames give the fade, which had a second to run, the
  // chance to touch its destroyed image.
  frame(10);
}

}  // namespace
}  // namespace ed::test
