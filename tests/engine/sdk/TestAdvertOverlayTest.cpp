/*
 * Operates the on-screen test adverts and the test purchase dialog in a World with no platform
 * attached. Each test shows something, finds its nodes by path, clicks their buttons directly and
 * advances time with world.step(). Callbacks append to a list, so the order of the answers is
 * checked too. Removal is checked after a further step.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdk/TestAdvertOverlay.h"
#include "engine/sdk/TestStoreDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace ed;
using namespace ed::sdk;

namespace {

// A failed ASSERT leaves only this helper, so the calling test carries on after a missing button.
void press(World& world, const std::string& path) {
  Node* node = world.find(path);
  ASSERT_NE(node, nullptr) << path;
  node->getComponent<Button>()->click();
}

}  // namespace

TEST(TestAdvertOverlay, ARewardedVideoPaysAfterItsCountdownAndClosesWithItsButton) {
  World world(WorldOptions{});
  TestAdvertOverlay overlay(world);
  std::vector<std::string> events;
  AdPresenter::FullScreenAd ad;
  ad.kind = "Rewarded video";
  ad.placementId = "r1";
  ad.rewardAfterSeconds = 5;
  ad.onRewardEarned = [&] { events.push_back("reward"); };
  ad.onClosed = [&](bool rewarded) { events.push_back(rewarded ? "closed rewarded" : "closed early"); };
  overlay.showFullScreen(ad);
  world.step(0.1f);
  // The label is found as the last child of the advert node, so a child added after it would break
  // this lookup.
  Node* countdown = world.find("TestAdvertOverlay/fullScreen/advert")->children().back()->find("");
  EXPECT_EQ(countdown->getComponent<Text>()->text, "Reward in 5 s");
  // Together with the first step this makes 5.1 s, just past the 5 s countdown with room for float
  // rounding.
  for (int i = 0; i < 50; ++i) world.step(0.1f);
  EXPECT_EQ(events, std::vector<std::string>{"reward"});
  press(world, "TestAdvertOverlay/fullScreen/close");
  world.step(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed rewarded"}));
  EXPECT_EQ(world.find("TestAdvertOverlay/fullScreen"), nullptr);

  ad.onRewardEarned = [&] { events.push_back("second reward"); };
  overlay.showFullScreen(ad);
  press(world, "TestAdvertOverlay/fullScreen/close");
  // Six seconds outlast the countdown, so a reward still running after the close would show up as
  // the last event.
  for (int i = 0; i < 60; ++i) world.step(0.1f);
  EXPECT_EQ(events.back(), "closed early") << "closed before the countdown: no reward";
}

TEST(TestAdvertOverlay, BannerAndNativeSitWhereTheyAreAsked) {
  World world(WorldOptions{});
  TestAdvertOverlay overlay(world);
  overlay.showBanner("b1", BannerPosition::Bottom, 1280, 180);
  world.step(0.1f);
  Node* banner = world.find("TestAdvertOverlay/banner");
  ASSERT_NE(banner, nullptr);
  // Positions count upwards from the centre and the bottom edge is at -360, so this means close to
  // the bottom.
  EXPECT_LT(banner->rect.position.y, -300);
  overlay.hideBanner();
  world.step(0.1f);
  EXPECT_EQ(world.find("TestAdvertOverlay/banner"), nullptr);

  AdNativeLayout layout;
  layout.container = {0, 469, 1280, 251};
  layout.title = {100, 0, 1120, 25, 16};
  overlay.showNative("n1", layout);
  world.step(0.1f);
  Node* native = world.find("TestAdvertOverlay/native");
  ASSERT_NE(native, nullptr);
  // The layout measures from the top left, nodes from the centre with y up. The container's middle
  // is 469 + 125.5 = 594.5 down, which gives y = -234.5.
  EXPECT_FLOAT_EQ(native->rect.position.y, 360 - (469 + 125.5f));
  // The title's middle is 100 + 560 = 660 from the container's left edge, and half the container
  // is 640, so x = 20.
  EXPECT_FLOAT_EQ(native->find("title")->rect.position.x, 100 + 560 - 640);
  overlay.clearNative();
  world.step(0.1f);
  EXPECT_EQ(world.find("TestAdvertOverlay/native"), nullptr);
}

TEST(TestStoreDialog, AnswersOnceWithTheButtonPressed) {
  World world(WorldOptions{});
  TestStoreDialog dialog(world);
  std::vector<std::string> answers;
  Product coins{{"coins", ProductType::Consumable}, "12 coins", "$0.99", true};
  dialog.confirm(coins, false, [&](bool ok) { answers.push_back(ok ? "buy" : "cancel"); });
  press(world, "TestStoreDialog/dialog/buy");
  world.step(0.1f);
  EXPECT_EQ(world.find("TestStoreDialog"), nullptr);
  dialog.confirm(coins, false, [&](bool ok) { answers.push_back(ok ? "buy" : "cancel"); });
  // Asking again while the first dialog is open must not lose the first callback: one press
  // follows, yet both callbacks are answered, the earlier one with a refusal.
  dialog.confirm(coins, true, [&](bool ok) { answers.push_back(ok ? "buy again" : "cancel again"); });
  press(world, "TestStoreDialog/dialog/cancel");
  EXPECT_EQ(answers, (std::vector<std::string>{"buy", "cancel", "cancel again"}));
}
