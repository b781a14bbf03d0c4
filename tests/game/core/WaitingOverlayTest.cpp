// The shipped waiting overlay: while a purchase is under way it covers the whole screen, no tap
// reaches what lies below, it says "please wait" in the player's language, and the game manager's
// 30-second close lets taps through again. With ED_SCREENSHOTS set to a folder the frame is
// written there as a PNG.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "tests/game/content/ContentWorld.h"

namespace {

struct Case {
  ed::SystemLanguage language;
  const char* code;
  const char* shownChild;
};

class WaitingOverlay : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ed::Resources::setRoot(ContentWorld::shippedAssets());
    world = std::make_unique<ed::World>(ed::WorldOptions{});
    ASSERT_TRUE(platform.attach(*world));
    world->service<ed::Device>()->setForcedLanguage(GetParam().language);
    ed::Node* canvas = world->createNode("Canvas_scene");
    canvas->addComponent<ed::Canvas>();
    canvas->rect.size = ed::Canvas::referenceSize();
    // A button over the whole screen stands for whatever the overlay covers.
    ed::Node* below = world->createNode("below", canvas);
    below->rect.size = ed::Canvas::referenceSize();
    below->addComponent<ed::Image>();
    below->addComponent<ed::Button>()->addClickListener([this] { ++taps; });
    step(0.1f);
  }
  void TearDown() override {
    platform.detach(*world);
    world.reset();
    FcFini();  // the font lookup's caches, which the leak checker would otherwise report
  }
  void step(float seconds) {
    for (float t = 0; t < seconds; t += ed::HeadlessPlatform::kFrame) world->step(ed::HeadlessPlatform::kFrame);
  }
  void tapAt(ed::Vec2 at) {
    auto* events = world->service<ed::EventSystem>();
    events->pointerDown(0, at);
    events->pointerUp(0, at);
    step(0.1f);
  }

  ed::HeadlessPlatform platform;
  std::unique_ptr<ed::World> world;
  int taps = 0;
};

TEST_P(WaitingOverlay, BlocksEveryTapUntilItsTimedClose) {
  GameManager::GetInstance()->showWaiting(GameManager::kPurchaseWaitSeconds);
  step(0.5f);
  ed::Node* overlay = GameManager::waitingPanel.get();
  ASSERT_NE(overlay, nullptr) << "Prefabs/public/waiting is shipped";
  EXPECT_EQ(overlay->parent(), world->find("Canvas_scene"));
  for (const char* child : {"cn", "jp", "en"})
    EXPECT_EQ(overlay->find(std::string("root/label/") + child)->activeSelf(), child == std::string(GetParam().shownChild)) << child;

  platform.drawNow(*world);
  if (const char* dir = std::getenv("ED_SCREENSHOTS"))
    platform.savePng(*world, std::string(dir) + "/waiting_" + GetParam().code + ".png");

  for (ed::Vec2 at : {ed::Vec2{0, 0}, ed::Vec2{-600, 330}, ed::Vec2{600, -330}}) tapAt(at);
  EXPECT_EQ(taps, 0);

  step(GameManager::kPurchaseWaitSeconds);
  EXPECT_FALSE(GameManager::waitingPanel);
  tapAt({0, 0});
  EXPECT_EQ(taps, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, WaitingOverlay,
                         ::testing::Values(Case{ed::SystemLanguage::ChineseSimplified, "zh", "cn"},
                                           Case{ed::SystemLanguage::Japanese, "ja", "jp"},
                                           Case{ed::SystemLanguage::English, "en", "en"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
