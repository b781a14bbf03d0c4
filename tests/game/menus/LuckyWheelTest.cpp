// The lucky wheel: the prize table over many draws, the two-phase spin that stops inside the
// prize's sector without turning back, the day's count, the earned-spin flag, the three display
// states and the interstitial on closing.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/menus/WhellSurfPanel.h"
#include "tests/game/menus/MenuWorld.h"

namespace {

using Award = WhellSurfPanel::Award;

// The centre of each prize's 60-degree sector, in degrees of wheel rotation.
double sectorCentre(Award a) {
  // The centres lie 60 degrees apart, so the six sectors fill the circle. The -1 below is reached
  // only by a value that is none of the six prizes.
  switch (a) {
    case WhellSurfPanel::GOLD_10: return 0;
    case WhellSurfPanel::GOLD_1: return 60;
    case WhellSurfPanel::GOLD_5: return 120;
    case WhellSurfPanel::GOLD_15: return 180;
    case WhellSurfPanel::THINK_YOU: return 240;
    case WhellSurfPanel::GOLD_2: return 300;
  }
  return -1;
}

// Angular distance from ANGLE to the prize's sector centre, 0 … 180.
double offCentre(double angle, Award a) {
  // The short way round is taken: a stop at 350 for the prize centred on 0 gives 350, which
  // becomes 10.
  double d = std::fmod(std::fabs(angle - sectorCentre(a)), 360.0);
  return d > 180 ? 360 - d : d;
}

TEST(LuckyWheelDraw, PrizesFollowTheTableAndStopInsideTheirSector) {
  ed::Random random;
  random.seed(20260307);
  // The shares add up to 1, and weighted by their coins they give the mean checked at the end: 15
  // × 0.02 + 10 × 0.15 + 5 × 0.50 + 2 × 0.15 + 1 × 0.15 = 4.75, with nothing for THINK_YOU.
  const std::map<Award, double> share = {{WhellSurfPanel::GOLD_15, 0.02}, {WhellSurfPanel::THINK_YOU, 0.03},
                                         {WhellSurfPanel::GOLD_10, 0.15}, {WhellSurfPanel::GOLD_5, 0.50},
                                         {WhellSurfPanel::GOLD_2, 0.15},  {WhellSurfPanel::GOLD_1, 0.15}};
  std::map<Award, int> count;
  const int draws = 200000;
  double coins = 0;
  for (int i = 0; i < draws; ++i) {
    int n = random.range(1, 101);
    // n is passed in as the drawn number and comes back as the stop angle in degrees, which is why
    // the range checks below expect 0 to 359 and not 1 to 100.
    Award prize = WhellSurfPanel::whellSurf(n, random);
    ++count[prize];
    coins += WhellSurfPanel::coinsOf(prize);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 360);
    // 30 degrees is half a sector, so a larger distance would show the pointer on a neighbouring
    // prize.
    ASSERT_LE(offCentre(n, prize), 30) << "stop " << n << " outside the sector of prize " << prize;
  }
  // With 200000 draws the standard deviation of the largest share, 0.50, is about 0.0011, so a
  // tolerance of 0.005 leaves room for chance but not for a band that is one number too wide.
  for (auto [prize, p] : share) EXPECT_NEAR(count[prize] / double(draws), p, 0.005) << "prize " << prize;
  EXPECT_NEAR(coins / draws, 4.75, 0.05);
}

TEST(LuckyWheelDraw, TableEdgesAndNumbersOutsideIt) {
  ed::Random random;
  random.seed(1);
  struct Case {
    int n;
    Award prize;
  };
  // Both ends of each band are tried: 1–2, 3–5, 6–20, 21–70, 71–85 and 86–100, whose widths are
  // the percentages of the table. Numbers outside 1–100 must fall to the prize without coins.
  for (Case c : {Case{1, WhellSurfPanel::GOLD_15}, {2, WhellSurfPanel::GOLD_15}, {3, WhellSurfPanel::THINK_YOU},
                 {5, WhellSurfPanel::THINK_YOU}, {6, WhellSurfPanel::GOLD_10}, {20, WhellSurfPanel::GOLD_10},
                 {21, WhellSurfPanel::GOLD_5}, {70, WhellSurfPanel::GOLD_5}, {71, WhellSurfPanel::GOLD_2},
                 {85, WhellSurfPanel::GOLD_2}, {86, WhellSurfPanel::GOLD_1}, {100, WhellSurfPanel::GOLD_1},
                 {0, WhellSurfPanel::THINK_YOU}, {101, WhellSurfPanel::THINK_YOU}, {-7, WhellSurfPanel::THINK_YOU}}) {
    // The call overwrites its argument, so a copy goes in and c.n keeps the drawn number for the
    // failure message.
    int n = c.n;
    EXPECT_EQ(WhellSurfPanel::whellSurf(n, random), c.prize) << c.n;
    EXPECT_LE(offCentre(n, c.prize), 30) << c.n;
  }
}

class LuckyWheel : public ::testing::Test {
 protected:
  void SetUp() override { game = GameManager::GetInstance(); }
  // Preferences and the day's count that a test depends on are set before this call, because the
  // panel chooses its display state as it opens. The pointers it stores dangle once the panel is
  // closed and destroyed.
  ed::Node* openWheel() {
    wheel = w.open("Prefabs/public/WhellSurfPanel", w.uiRoot());
    w.run(0.5);
    panel = wheel->getComponent<WhellSurfPanel>();
    return wheel;
  }
  float rotation() { return wheel->find("root/Root_WhellSurf/Image_WhellSurf")->rect.rotation; }

  MenuWorld w;
  GameManager* game = nullptr;
  ed::Node* wheel = nullptr;
  WhellSurfPanel* panel = nullptr;
};

TEST_F(LuckyWheel, OpensAskingForAVideoOrReadyWithAnEarnedSpin) {
  openWheel();
  EXPECT_TRUE(w.active(wheel, "root/Button_AD"));
  EXPECT_FALSE(w.active(wheel, "root/Button_Surf"));
  EXPECT_TRUE(w.active(wheel, "root/Root_WhellSurf/frame_left/light_indicator_red"));
  EXPECT_EQ(w.label(wheel, "root/Text_left"), "Today number of remaining：5");
  EXPECT_EQ(w.label(wheel, "root/Root_WhellSurf/Image_WhellSurf/Text_1"), "10 Gold");

  // A spin earned (on another day, say) and not used yet.
  MenuWorld later;
  // From here on the checks use the second world; the fixture's wheel stays open in the first and
  // plays no part.
  later.prefs().setInt("AD_CanWhellSurfRun", 1);
  ed::Node* again = later.open("Prefabs/public/WhellSurfPanel", later.uiRoot());
  EXPECT_TRUE(later.active(again, "root/Button_Surf"));
  EXPECT_FALSE(later.active(again, "root/Button_AD"));
  EXPECT_TRUE(later.active(again, "root/Root_WhellSurf/frame_left/light_indicator_green"));
}

TEST_F(LuckyWheel, NoSpinsLeftTodayShowsTheExhaustedState) {
  // An earned spin is given as well, so the test shows that an empty day wins over it.
  w.prefs().setInt("AD_CanWhellSurfRun", 1);
  game->SetWhellSurCount(0);
  openWheel();
  EXPECT_FALSE(w.active(wheel, "root/Button_AD"));
  EXPECT_FALSE(w.active(wheel, "root/Button_Surf"));
  EXPECT_EQ(w.label(wheel, "root/Text_left"), "Today's number has been used up, tomorrow will come again!");
  // The button is hidden and tap would refuse it, so the click goes to the panel directly to prove
  // that the handler itself turns it down.
  panel->Click(wheel->find("root/Button_Surf"));
  EXPECT_FALSE(panel->isStartRun);
  EXPECT_EQ(w.prefs().getInt("AD_CanWhellSurfRun"), 1);  // the earned spin waits for tomorrow
}

TEST_F(LuckyWheel, ASpinSlowsForwardOntoItsPrizeAndPaysItOnce) {
  w.prefs().setInt("AD_CanWhellSurfRun", 1);
  openWheel();
  ASSERT_TRUE(w.tap(wheel, "root/Button_Surf"));
  ASSERT_TRUE(panel->isStartRun);
  EXPECT_EQ(w.prefs().getInt("AD_CanWhellSurfRun"), 0);  // used up at the start
  EXPECT_TRUE(w.active(wheel, "root/Button_AD"));
  // The prize is settled when the spin starts. It is read now so that the stop angle and the
  // payment can both be held against it.
  Award prize = panel->award;
  int coinsBefore = game->getGoldCount();

  double elapsed = 0;
  float last = rotation();
  float turned = 0;
  // The 30-second limit turns a spin that never ends into a failed assertion below instead of a
  // hanging test.
  while (panel->isStartRun && elapsed < 30) {
    EXPECT_EQ(game->GetWhellSurfCount(), 5);  // nothing counted while it turns
    w.world.step(1.0f / 60);
    elapsed += 1.0 / 60;
    float now = rotation();
    // The forward turn since the last frame, across the wrap at 360: from 350 to 10 gives 380 mod
    // 360 = 20. A turn back of 5 degrees gives 355 and trips the limit of 180. This tells the
    // directions apart only while one frame turns the wheel less than half a circle.
    float step = std::fmod(now - last + 720.0f, 360.0f);
    ASSERT_LT(step, 180) << "turned back at " << elapsed << " s";
    turned += step;
    last = now;
  }
  ASSERT_FALSE(panel->isStartRun);
  EXPECT_GE(elapsed, 4);
  EXPECT_GT(turned, 720);
  // Half a sector plus half a degree of slack for the rounding of the float rotation.
  EXPECT_LE(offCentre(rotation(), prize), 30.5);
  EXPECT_EQ(game->getGoldCount(), coinsBefore + WhellSurfPanel::coinsOf(prize));
  EXPECT_EQ(game->GetWhellSurfCount(), 4);
  EXPECT_EQ(w.label(wheel, "root/Text_left"), "Today number of remaining：4");
  EXPECT_TRUE(w.active(wheel, "root/Root_WhellSurf/frame_left/light_indicator_red"));
  // Five idle seconds after the stop must not count the same spin a second time.
  w.run(5);
  EXPECT_EQ(game->GetWhellSurfCount(), 4);
}

TEST_F(LuckyWheel, TheSpinStopsWithinItsSectorWhateverTheFrameRate) {
  // The steps run from 1/144 s to 1.5 s, where a single frame can jump over a large part of the
  // spin. Each world also gets its own seed, for example 33 + 3 = 36 for 1/30 s.
  for (float dt : {1.0f / 30, 1.0f / 144, 0.25f, 1.5f}) {
    MenuWorld world(static_cast<uint64_t>(dt * 1000) + 3);
    world.prefs().setInt("AD_CanWhellSurfRun", 1);
    ed::Node* n = world.open("Prefabs/public/WhellSurfPanel", world.uiRoot());
    auto* p = n->getComponent<WhellSurfPanel>();
    // A direct click, because tap would add a frame of 0.02 s and mix it with the step length
    // under test.
    p->Click(n->find("root/Button_Surf"));
    for (int i = 0; i < 5000 && p->isStartRun; ++i) world.world.step(dt);
    ASSERT_FALSE(p->isStartRun) << dt;
    EXPECT_LE(offCentre(n->find("root/Root_WhellSurf/Image_WhellSurf")->rect.rotation, p->award), 30.5) << dt;
  }
}

TEST_F(LuckyWheel, ClosingMidSpinPaysNothingAndCostsNoTurn) {
  w.prefs().setInt("AD_CanWhellSurfRun", 1);
  openWheel();
  int coins = game->getGoldCount();
  ASSERT_TRUE(w.tap(wheel, "root/Button_Surf"));
  w.run(1);
  ed::Ref<ed::Node> ref(wheel);
  ASSERT_TRUE(w.tap(wheel, "root/Button_Back"));
  // Long enough for a spin that survived the closing to finish and give itself away by paying.
  w.run(10);
  EXPECT_FALSE(ref);
  EXPECT_EQ(game->getGoldCount(), coins);
  EXPECT_EQ(game->GetWhellSurfCount(), 5);
  // Two separate accounts: the earned spin is spent when the wheel starts, the day's count only
  // when it stops. Closing in between therefore leaves the count at 5 and the flag at 0.
  EXPECT_EQ(w.prefs().getInt("AD_CanWhellSurfRun"), 0);
}

TEST_F(LuckyWheel, ClosingWithoutAVideoAsksForAnInterstitialOnce) {
  openWheel();
  ASSERT_TRUE(w.tap(wheel, "root/Button_Back"));
  panel->closePanel();  // a second tap on the way out
  w.run(0.5);
  EXPECT_EQ(w.log.count("real show inter"), 1);

  MenuWorld after;
  ed::Node* n = after.open("Prefabs/public/WhellSurfPanel", after.uiRoot());
  // Set by hand in place of watching a video; it is the state that must suppress the interstitial.
  n->getComponent<WhellSurfPanel>()->isShowedReward = true;
  n->getComponent<WhellSurfPanel>()->closePanel();
  after.run(0.5);
  EXPECT_EQ(after.log.count("real show inter"), 0);
}

TEST_F(LuckyWheel, FiveSpinsEmptyTheDay) {
  openWheel();
  for (int spin = 0; spin < 5; ++spin) {
    // Each start uses up the earned spin, so a new one has to be granted every round.
    panel->whellSurfUsable();
    panel->Click(wheel->find("root/Button_Surf"));
    ASSERT_TRUE(panel->isStartRun);
    w.run(20);
    ASSERT_FALSE(panel->isStartRun);
  }
  EXPECT_EQ(game->GetWhellSurfCount(), 0);
  EXPECT_FALSE(w.active(wheel, "root/Button_AD"));
  EXPECT_FALSE(w.active(wheel, "root/Button_Surf"));
  // The day's count is stored under a key that ends in the date without leading zeros: 7 March
  // 2026, the date MenuWorld sets, gives 202637.
  EXPECT_TRUE(w.prefs().hasKey("AD_GetWhellSurfCount202637"));
}

TEST_F(LuckyWheel, LabelsInChineseAndJapanese) {
  for (auto [language, prize, left] : {std::tuple{ed::SystemLanguage::ChineseSimplified, "10个金币", "今日剩余次数：5"},
                                       {ed::SystemLanguage::Japanese, "10個の金貨", "本日の残り回数：5"}}) {
    MenuWorld world;
    world.language(language);
    ed::Node* n = world.open("Prefabs/public/WhellSurfPanel", world.uiRoot());
    EXPECT_EQ(world.label(n, "root/Root_WhellSurf/Image_WhellSurf/Text_1"), prize);
    EXPECT_EQ(world.label(n, "root/Text_left"), left);
  }
}

}  // namespace
