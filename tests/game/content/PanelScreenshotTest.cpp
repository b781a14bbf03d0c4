// The content panels drawn by the headless renderer in Chinese, Japanese and English from the
// shipped tables and templates: a conversation under way, a hint page, a tip and an item name.
// With ED_SCREENSHOTS set to a folder the frames are also written there as PNG files.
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
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/content/GameTIshi.h"
#include "game/content/ShowText.h"
#include "game/content/otherInfo.h"
#include "game/content/readItemData.h"
#include "game/content/readMessagePanel.h"
#include "game/content/readTipData.h"
#include "game/content/talkInfos.h"
#include "game/core/GameManager.h"
#include "tests/game/content/ContentWorld.h"

namespace {

using ed::SystemLanguage;

struct Language {
  SystemLanguage language;
  const char* code;
};
const Language kLanguages[] = {{SystemLanguage::ChineseSimplified, "zh"}, {SystemLanguage::Japanese, "ja"},
                               {SystemLanguage::English, "en"}};

class PanelScreenshots : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    ed::Resources::setRoot(ContentWorld::shippedAssets());
    world = std::make_unique<ed::World>(ed::WorldOptions{});
    ASSERT_TRUE(platform.attach(*world));
    world->service<ed::Device>()->setForcedLanguage(GetParam().language);
    ed::Node* canvas = world->createNode("Canvas_ui");
    canvas->addComponent<ed::Canvas>();
    canvas->rect.size = ed::Canvas::referenceSize();
    ed::Node* backdrop = ed::TemplateLoader::instantiate("game1/scene/scene1", canvas);
    ASSERT_NE(backdrop, nullptr);
    root = world->createNode("Root", canvas);
    root->rect.size = ed::Canvas::referenceSize();
    ed::TemplateLoader::instantiate("Data/tables", root);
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
  // Draws the frame, keeps it when asked to, and answers the colour at the canvas point AT.
  SDL_Color frame(const std::string& name, ed::Vec2 at) {
    platform.drawNow(*world);
    if (const char* dir = std::getenv("ED_SCREENSHOTS"))
      platform.savePng(*world, std::string(dir) + "/" + name + "_" + GetParam().code + ".png");
    SDL_Surface* s = platform.surface();
    int x = int(at.x + 640), y = int(360 - at.y);
    Uint32 pixel = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    SDL_Color c;
    SDL_GetRGB(pixel, s->format, &c.r, &c.g, &c.b);
    return c;
  }

  ed::HeadlessPlatform platform;
  std::unique_ptr<ed::World> world;
  ed::Node* root = nullptr;
};

TEST_P(PanelScreenshots, AConversationUnderWay) {
  ed::Node* panel = ed::TemplateLoader::instantiate("Prefabs/public/talkPanel", root);
  ASSERT_NE(panel, nullptr);
  panel->getComponent<readMessagePanel>()->showTalk(1, {});
  step(4);  // the narration of the opening line, typed out
  ed::Vec2 next = panel->find("next")->worldPosition();
  world->service<ed::EventSystem>()->pointerDown(0, next);
  world->service<ed::EventSystem>()->pointerUp(0, next);
  step(4);
  EXPECT_NE(panel->find("info/Text")->getComponent<ed::Text>()->text, "");
  SDL_Color box = frame("talk", {-500, -200});  // the paper of the speech box
  EXPECT_GT(box.r, 200);
}

TEST_P(PanelScreenshots, AHintPage) {
  GameManager::cur_level = 1;
  ed::Node* panel = ed::TemplateLoader::instantiate("help/helpPanel", root);
  ASSERT_NE(panel, nullptr);
  step(1);
  EXPECT_NE(panel->find("root/infoText")->getComponent<ed::Text>()->text, "");
  SDL_Color page = frame("help", {60, 200});  // the right-hand page of the board
  EXPECT_GT(page.r, 200);
}

TEST_P(PanelScreenshots, ATipAndAnItemName) {
  GameManager::GetInstance()->showTip(1);
  ed::Node* label = ed::TemplateLoader::instantiate("Prefabs/uiPanel", root);
  step(1);
  if (label && ShowText::instance) ShowText::instance->showText("L1_key");
  step(0.1f);
  EXPECT_NE(GameManager::tipPanelOBJ.get(), nullptr);
  SDL_Color toast = frame("tip", {-290, 220});  // the dark ribbon of the toast, below its bulb
  EXPECT_LT(toast.r, 80);
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelScreenshots, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
