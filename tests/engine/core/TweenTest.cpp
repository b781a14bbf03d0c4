// Tweens: values over time, eases, shortest rotation, callbacks, dying with the node, and
// tweens added or killed from inside callbacks.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

class TweenTest : public ::testing::Test {
 protected:
  ed::World world{ed::WorldOptions{}};
  ed::Node* node = world.createNode("n");
  // Advances the world in steps of 0.02 s. Adding 0.5 before the cast rounds to the nearest count,
  // so a product just below a whole number does not lose a step; 0.12 s gives 6 steps.
  void run(float seconds) {
    for (int i = 0; i < int(seconds * 50 + 0.5f); ++i) world.step(0.02f);
  }
};

TEST_F(TweenTest, MovesScalesAndEasesToTheEnd) {
  world.tweens().move(node, {100, 50}, 1.0f).setEase(ed::Ease::Linear);
  world.tweens().scale(node, 0.0f, 0.4f).setEase(ed::Ease::InBack);
  run(0.5f);
  EXPECT_NEAR(node->rect.position.x, 50, 1.01);
  // The scale tween lasted 0.4 s and is over by now; it must end on exactly its target, hence no
  // tolerance.
  EXPECT_EQ(node->rect.scale, (ed::Vec2{0, 0}));
  run(0.6f);
  EXPECT_EQ(node->rect.position, (ed::Vec2{100, 50}));
  EXPECT_EQ(world.tweens().activeCount(), 0u);
  EXPECT_GT(ed::applyEase(ed::Ease::OutBack, 0.7f), 1.0f) << "OutBack overshoots";
  EXPECT_LT(ed::applyEase(ed::Ease::InBack, 0.2f), 0.0f) << "InBack pulls back first";
}

TEST_F(TweenTest, RotatesTheShortestWay) {
  node->rect.rotation = 350;
  world.tweens().rotate(node, 10, 0.2f).setEase(ed::Ease::Linear);
  run(0.1f);
  // From 350 to 10 the short way is 20 degrees upward, so halfway is 360 and the end is 370; the
  // angle is not wrapped back.
  EXPECT_NEAR(node->rect.rotation, 360, 0.5);
  run(0.2f);
  EXPECT_NEAR(node->rect.rotation, 370, 0.01);
  world.tweens().rotate(node, -90, 0.2f);  // 370 ≡ 10 → -90 is 100 degrees back
  run(0.3f);
  EXPECT_NEAR(node->rect.rotation, 270, 0.01);
}

TEST_F(TweenTest, CompletionCallbackMayStartAndKillTweens) {
  int completed = 0, killed = 0;
  ed::Tween second;
  // The callback runs while the manager is stepping its tweens, so adding and killing there must
  // not disturb that pass.
  world.tweens().moveX(node, 10, 0.1f).onComplete([&] {
    ++completed;
    second = world.tweens().moveX(node, 20, 0.1f);
    world.tweens().moveY(node, 5, 5.0f).onKill([&] { ++killed; }).kill();
  });
  // Six steps are one more than the first tween needs, so its successor exists but has not
  // finished.
  run(0.12f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  EXPECT_TRUE(second.alive());
  run(0.2f);
  EXPECT_FLOAT_EQ(node->rect.position.x, 20);
  EXPECT_FALSE(second.alive());
}

TEST_F(TweenTest, DiesQuietlyWithItsNodeOrOwner) {
  bool called = false;
  world.tweens().scale(node, 2.0f, 0.5f).onComplete([&] { called = true; });
  world.destroyImmediate(node);
  run(1.0f);
  EXPECT_FALSE(called);
  EXPECT_EQ(world.tweens().activeCount(), 0u);
}

TEST_F(TweenTest, DelayedTweenTakesItsStartValueWhenItBegins) {
  world.tweens().moveX(node, 100, 0.2f).setDelay(0.5f).setEase(ed::Ease::Linear);
  run(0.3f);
  // The tween is still in its delay here, so this becomes its start. At 0.6 s it is halfway
  // through, near 75; a start taken at creation would give about 50.
  node->rect.position.x = 50;
  run(0.3f);
  EXPECT_GT(node->rect.position.x, 50);
  EXPECT_LT(node->rect.position.x, 100);
}

TEST_F(TweenTest, KillAllEndsEveryTweenOfTheNodeAndNoneStartedByItsCallbacks) {
  ed::Node* other = world.createNode("other");
  world.tweens().moveX(other, 5, 1.0f);
  world.tweens().moveX(node, 30, 1.0f);
  world.tweens().scale(node, 2.0f, 1.0f);
  ed::Tween fresh;
  world.tweens().moveY(node, 40, 1.0f).onComplete([&] { fresh = world.tweens().rotate(node, 90, 1.0f); });
  // Passing true finishes the tweens instead of dropping them: the values jump to their ends and
  // completion callbacks run.
  world.tweens().killAll(node, true);
  EXPECT_EQ(node->rect.position, (ed::Vec2{30, 40}));
  EXPECT_EQ(node->rect.scale, (ed::Vec2{2, 2}));
  EXPECT_TRUE(fresh.alive()) << "a tween a callback starts is not killed with the others";
  // The two left are the other node's move and the rotation started by the callback.
  EXPECT_EQ(world.tweens().activeCount(), 2u);
}

}  // namespace
