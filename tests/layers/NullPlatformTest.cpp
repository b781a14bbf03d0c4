// The null platform and the modules below it, linked without SDL (this program has no SDL in
// it; layers.nullLinksWithoutSdl checks its needed libraries): a world on it plays as on any
// platform, taps reach buttons, and nothing is drawn.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioService.h"
#include "engine/core/Platform.h"
#include "engine/core/ScreenshotService.h"
#include "engine/core/TapService.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace ed::test {
namespace {

TEST(NullPlatformTest, AWorldOnItTakesTapsAndDrawsNothing) {
  LogCapture log;
  World world(WorldOptions{});
  auto platform = Platform::create("null");
  ASSERT_NE(platform, nullptr);
  ASSERT_TRUE(platform->attach(world));
  Node* canvas = world.createNode("Canvas");
  canvas->addComponent<Canvas>();
  Node* node = world.createNode("button", canvas);
  node->rect.size = {200, 80};
  node->addComponent<Image>();
  int clicks = 0;
  node->addComponent<Button>()->addClickListener([&] { ++clicks; });
  Node* cover = world.createNode("cover", canvas);
  cover->rect.size = {1280, 720};
  cover->setActive(false);
  cover->addComponent<Image>();
  world.step(platform->frameDelta());

  std::string why;
  EXPECT_TRUE(world.service<TapService>()->tap(*node, why)) << why;
  cover->setActive(true);
  EXPECT_FALSE(world.service<TapService>()->tap(*node, why));
  EXPECT_EQ(why, "Canvas/button is covered by Canvas/cover");
  EXPECT_EQ(clicks, 1);

  EXPECT_EQ(world.service<ScreenshotService>(), nullptr);
  EXPECT_FALSE(world.service<AudioService>()->isPlaying(world.service<AudioService>()->play("music/none", false, 1)));
  EXPECT_TRUE(world.service<Device>()->openURL("https://example.org/"));
  EXPECT_TRUE(log.contains("Device: would open https://example.org/"));
  EXPECT_TRUE(platform->pumpEvents(world));
  world.service<Device>()->requestQuit();
  EXPECT_FALSE(platform->pumpEvents(world));
  platform->detach(world);
  EXPECT_EQ(world.service<TapService>(), nullptr);
}

}  // namespace
}  // namespace ed::test
