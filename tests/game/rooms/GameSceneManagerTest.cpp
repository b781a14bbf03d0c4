// The game scene manager: the interstitial count and clock, the hint reminder, the rewarded
// video at entry, the home marker, the idle advert and the item list.
#include <memory>
#include <string>

#include "engine/scene/TemplateLoader.h"
#include "game/core/GameManager.h"
#include "game/core/LogManager.h"
#include "game/core/SettingManager.h"
#include "game/monetization/AdvertisementManagerQOB.h"
#include "gtest/gtest.h"
#include "tests/game/rooms/RoomWorld.h"

namespace {

std::string view(const std::string& name) {
  return R"({ "name": ")" + name + R"(", "rect": { "size": [1280, 720] },
    "components": [{ "type": "Image" }, { "type": "scenePanel_common", "Cur_scene": 1 }] })";
}

// Builds the world, the adverts and the reminder settings but leaves entering the level to the
// test, which can first change advert settings, stored values or the level number. As ads is
// declared after w, it is destroyed before the world.
struct Scene {
  RoomWorld w;
  Ads::AdvertisementManagerQOB ads{Ads::AdsSettings{}};
  explicit Scene(int stay = 5, int interval = 20) {
    for (const char* name : {"scene1", "a", "b"}) w.panel(name, view(name));
    // Stay and interval come from the constructor; the display time is fixed at 3 s, so a wait of
    // 3.1 s sees the reminder gone.
    w.assets.write("reminder.json", R"({ "name": "reminder", "components": [{ "type": "TiptipSettingSCOB",
      "提醒玩家查看提示场景停留时间_秒": )" + std::to_string(stay) + R"(, "提醒间隔时间_秒": )" +
                                        std::to_string(interval) + R"(, "提醒自动消失时间_秒": 3 }] })");
    ed::Node* holder = ed::TemplateLoader::instantiate("reminder", nullptr);
    w.world.createNode("SettingManager")->addComponent<SettingManager>()->提示查看提示配置 =
        holder->getComponent<TiptipSettingSCOB>();
  }
  int interstitials() { return w.log.count("call interstitial"); }
  bool reminderShown() { return w.find("Canvas_ui/Root/uiPanel/Button_TipTip")->activeSelf(); }
  // Each call starts again with "b", so after openings(7) the next call opens "b" twice running.
  // The tests count that like any other opening.
  void openings(int n) {
    for (int i = 0; i < n; ++i) w.open(i % 2 ? "a" : "b");
  }
};

}  // namespace

TEST(GameSceneManager, EnteringALevelReleasesTheHomeScreensBannerLock) {
  Scene s;
  GameManager::GetInstance()->HideBanner();
  ASSERT_EQ(s.ads.BannerLock.count(), 1);
  s.w.enterLevel();
  EXPECT_EQ(s.ads.BannerLock.count(), 0);
}

TEST(GameSceneManager, EveryEighthOpeningOrTheFirstAfterTheClockShowsAnInterstitial) {
  Scene s;
  s.w.enterLevel();
  s.openings(7);
  EXPECT_EQ(s.interstitials(), 0);
  s.openings(1);
  EXPECT_EQ(s.interstitials(), 1);
  EXPECT_EQ(gameSceneManager::instance->nowCount, 0);
  s.openings(7);
  EXPECT_EQ(s.interstitials(), 1) << "the count starts again";

  s.w.run(241);
  EXPECT_EQ(s.interstitials(), 1) << "the clock only arms the next opening";
  // This is the eighth opening since the reset as well as the first after the clock ran out, and
  // it still yields one interstitial, not two.
  s.openings(1);
  EXPECT_EQ(s.interstitials(), 2);
  s.w.run(200);
  s.openings(1);
  EXPECT_EQ(s.interstitials(), 2) << "the clock restarted with the interstitial";
  s.w.run(41);
  // Only the second opening since the last interstitial, so the count cannot be the cause. The
  // clock is: 200 + 41 = 241 s have run.
  s.openings(1);
  EXPECT_EQ(s.interstitials(), 3);
}

TEST(GameSceneManager, TheReminderShowsAfterAStayAndRestsForTheInterval) {
  Scene s(5, 20);
  s.w.enterLevel();
  // Six rounds of 2 s make 12 s, well over the 5 s stay, but each opening starts the stay anew.
  // The 3.1 s after the loop bring the last stay to 5.1 s.
  for (int i = 0; i < 6; ++i) {
    s.openings(1);
    s.w.run(2);
  }
  EXPECT_FALSE(s.reminderShown()) << "never while panels follow each other";
  s.w.run(3.1);
  EXPECT_TRUE(s.reminderShown());
  EXPECT_TRUE(s.w.log.contains(LogManager::prefix + "显示Tiptip"));
  s.w.run(3.1);
  EXPECT_FALSE(s.reminderShown()) << "it hides itself after the display time";
  EXPECT_TRUE(s.w.log.contains(LogManager::prefix + "隐藏Tiptip"));

  s.openings(1);
  s.w.run(6);
  EXPECT_FALSE(s.reminderShown()) << "resting: nothing was scheduled";
  // Since the reminder was seen, 3.1 + 6 + 12 = 21.1 s have run, past the 20 s interval. The
  // opening made during the rest scheduled nothing, so a new one has to start the 5 s stay.
  s.w.run(12);
  EXPECT_TRUE(s.w.log.contains(LogManager::prefix + "恢复显示tiptip"));
  s.openings(1);
  s.w.run(5.1);
  EXPECT_TRUE(s.reminderShown());
}

TEST(GameSceneManager, EntryVideoAfterTheFirstVisitAndNoLevelForTheHomeMarker) {
  {
    Scene s;
    s.w.enterLevel();
    EXPECT_EQ(s.w.log.count("call reward video"), 0) << "the first visit";
    s.w.world.destroyImmediate(gameSceneManager::instance->node());
    EXPECT_TRUE(s.w.log.contains(LogManager::prefix + "gameSceneManager:OnDisable"));
    EXPECT_TRUE(s.w.log.contains(LogManager::prefix + "gameSceneManager:OnDestroy"));
    // The default of 1 would be returned for a missing key, so reading 0 shows that the first
    // visit was really stored.
    EXPECT_EQ(s.w.prefs().getInt(gameSceneManager::kFirstInGameSceneKey, 1), 0);
    s.w.world.createNode("gameSceneManager")->addComponent<gameSceneManager>();
    s.w.frame();
    EXPECT_EQ(s.w.log.count("call reward video"), 1);
  }
  {
    Scene s;
    GameManager::cur_level = GameManager::kHomeMarker;
    s.w.enterLevel();
    EXPECT_EQ(PanelManager::GetInstance()->panelList.size(), 0u);
    EXPECT_EQ(s.w.log.count("call reward video"), 0);
  }
}

TEST(GameSceneManager, AnUntouchedScreenShowsAnInterstitialDirectly) {
  Scene s;
  s.ads._st.玩家无操作时间_自动显示插屏 = 30;
  s.w.enterLevel();
  s.w.run(60);
  EXPECT_FALSE(s.w.log.contains("real show inter")) << "no idle timer before the first touch";
  s.w.events->pointerDown(0, {-200, 0});
  s.w.events->pointerUp(0, {-200, 0});
  s.w.run(20);
  s.w.events->pointerDown(0, {-200, 0});
  s.w.events->pointerUp(0, {-200, 0});
  // Now 49 s have passed since the first touch but only 29 since the second; the next 1.1 s take
  // the wait past 30.
  s.w.run(29);
  EXPECT_FALSE(s.w.log.contains("real show inter")) << "each touch starts the wait again";
  s.w.run(1.1);
  EXPECT_EQ(s.w.log.count(LogManager::prefix + "real show inter"), 1);
}

TEST(GameSceneManager, AnUntouchedScreenShowsNoInterstitialOnceAdsAreRemoved) {
  Scene s;
  Ads::AdsSettings paid;
  paid.RemoveAdsCondition = Condition{};
  paid.玩家无操作时间_自动显示插屏 = 30;
  s.ads._st = paid;
  s.w.prefs().setInt("ads", 1);
  s.w.enterLevel();
  s.w.events->pointerDown(0, {-200, 0});
  s.w.events->pointerUp(0, {-200, 0});
  s.w.run(31);
  // The idle timer still fires and logs its line with adverts removed; the refusal shows in the
  // Ads line checked next.
  EXPECT_EQ(s.w.log.count(LogManager::prefix + "real show inter"), 1);
  EXPECT_TRUE(s.w.log.contains("Ads:------------------ad removed------------------"));
}

TEST(GameSceneManager, UsingAnItemClearsTheSelectionAndDropsOneOccurrence) {
  Scene s;
  s.w.enterLevel();
  auto* scene = gameSceneManager::instance.get();
  for (const char* item : {"key", "rope", "key"}) scene->getItem(nullptr, item, false);
  s.w.select("rope");
  // Of key, rope, key the first key goes, which leaves rope, key. Removing the last one would
  // leave key, rope.
  scene->useItem("key", true);
  EXPECT_EQ(scene->GetSelectOBJ(), nullptr) << "even though rope was selected";
  EXPECT_EQ(scene->itemList, (std::vector<std::string>{"rope", "key"}));
  s.w.assets.write("item/ladder.svg", RoomWorld::shipped("item/default.svg"));
  scene->composeItem("rope", "key", "ladder");
  EXPECT_EQ(scene->itemList, (std::vector<std::string>{"ladder"}));
  EXPECT_EQ(uiManager::instance->itemRoot->childCount(), 1u);
  EXPECT_NE(s.w.slot("ladder"), nullptr);
}
