// The core reaches the subsystems above it only through the answers they connected: a stand-in
// connected in place of one hears everything the core asks of it, and with none connected the
// core says so in the log and carries on.
#include <gtest/gtest.h>

#include "game/core/CoreToMonetization.h"
#include "game/core/CoreToServices.h"
#include "game/core/GameConnections.h"
#include "game/core/GameManager.h"
#include "tests/game/core/CoreWorld.h"

namespace {

// Connects a stand-in for LINK while it lives, then puts the subsystem's own answer back.
template <class Link>
class StandIn {
 public:
  explicit StandIn(std::unique_ptr<Link> standIn) : own_(GameConnections::connect(std::move(standIn))) {}
  ~StandIn() { GameConnections::connect(std::move(own_)); }

 private:
  std::unique_ptr<Link> own_;
};

struct RecordedMonetization : CoreToMonetization {
  std::vector<std::string>* calls;
  explicit RecordedMonetization(std::vector<std::string>* log) : calls(log) {}
  void showRewardedVideo() override { calls->push_back("rewarded video"); }
  void showInterstitial() override { calls->push_back("interstitial"); }
  void addBannerLock(ed::Component* owner) override { calls->push_back("lock " + owner->node()->name()); }
  void removeBannerLock(ed::Component* owner) override { calls->push_back("unlock " + owner->node()->name()); }
  void buyProduct(const std::string& id) override { calls->push_back("buy " + id); }
  std::string hintProductFor(int set) override { return "pack" + std::to_string(set); }
  void startAdLevelDownload(ed::Component*) override { calls->push_back("ad levels"); }
  void useChineseAdLevels(ed::Component*) override { calls->push_back("Chinese ad levels"); }
};

}  // namespace

TEST(GameConnections, AStandInConnectedForASubsystemHearsWhatTheCoreAsks) {
  CoreWorld w;
  w.canvases();
  w.device->setForcedLanguage("en");
  std::vector<std::string> calls;
  StandIn<CoreToMonetization> money(std::make_unique<RecordedMonetization>(&calls));
  GameManager* gm = GameManager::GetInstance();
  w.world.step(0.02f);  // start
  gm->HideBanner();
  gm->ShowBanner();
  GameManager::cur_level = 3;
  gm->buyHelp();
  EXPECT_EQ(calls, (std::vector<std::string>{"ad levels", "lock GameManager", "unlock GameManager", "buy pack3"}));
}

TEST(GameConnections, ASubsystemNobodyConnectedIsLoggedAndTheCoreCarriesOn) {
  CoreWorld w;
  w.canvases();
  w.panel("Prefabs/public/waiting", "waiting");
  StandIn<CoreToServices> noServices(nullptr);
  StandIn<CoreToMonetization> noMonetization(nullptr);
  ed::LogCapture log;
  GameManager* gm = GameManager::GetInstance();
  w.world.step(0.02f);
  gm->showStore();
  gm->buyCoins();
  gm->setGoldCount(5);
  w.run(3);  // the network check's timer was never added
  EXPECT_TRUE(log.contains("ad levels: not available in this build"));
  EXPECT_TRUE(log.contains("Prefabs/public/storePanel: not available in this build"));
  EXPECT_TRUE(log.contains("purchase of kiwa3_rond_coins: not available in this build"));
  EXPECT_TRUE(log.contains("timers: not available in this build"));
  EXPECT_EQ(w.prefs().getInt("goldCount", 0), 8) << "the coins are the core's own";
  EXPECT_EQ(log.errors(), 0);
}
