/*
 * Buys products in a simulated store and checks three results: the saved preference entries, the
 * coin count and the handlers called on the game manager's node. The store needs world time to
 * start, so most tests call startStore, which steps the world before anything is bought. The
 * dialog stub answers at once, so the effects of a purchase can be checked straight after
 * Buyproduct. Owned products are kept in a file in the data directory, apart from the preferences,
 * and two StoreWorlds on one directory act as two program starts.
 */
#include <gtest/gtest.h>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/SimulatedStore.h"
#include "game/core/GameManager.h"
#include "game/monetization/PurchaseManager.h"
#include "tests/engine/sdk/TempDir.h"

using namespace ed;
using namespace ed::sdk;

// Sits next to the game manager on its node and notes the handlers the purchase flow calls.
class GameManagerCalls : public Component {
  ED_COMPONENT(GameManagerCalls)
 public:
  // Static and therefore shared by every world in the process; StoreWorld empties it when it is
  // built.
  static inline std::vector<std::string> calls;
  static void describe(ClassBuilder<GameManagerCalls>& c) {
    // The handlers are found by these texts, so they have to match the names the purchase flow
    // sends.
    c.handler("RestoreAds", &GameManagerCalls::RestoreAds)
        .handler("Buyhelp", &GameManagerCalls::Buyhelp)
        .handler("Failed", &GameManagerCalls::Failed)
        .handler("closeWaiting", &GameManagerCalls::closeWaiting);
  }
  void RestoreAds() { calls.push_back("RestoreAds"); }
  void Buyhelp() { calls.push_back("Buyhelp"); }
  void Failed() { calls.push_back("Failed"); }
  void closeWaiting() { calls.push_back("closeWaiting"); }
};
ED_REGISTER(GameManagerCalls, "");

namespace {

// Answers the purchase dialog immediately with a fixed yes or no and counts how often it was
// asked. The answer is the one passed in, so it can also be a refusal.
struct AlwaysConfirm : StoreDialogPresenter {
  int* asked;
  bool answer;
  AlwaysConfirm(int* count, bool a) : asked(count), answer(a) {}
  void confirm(const Product&, bool, std::function<void(bool)> a) override {
    ++*asked;
    a(answer);
  }
};

StoreSimulationSettings everyProduct(bool failInit = false) {
  StoreSimulationSettings s;
  // Leaves a span after the start in which the store is not ready, which the price test depends
  // on.
  s.initDelaySeconds = 0.5;
  s.failInitialization = failInit;
  // There is no kiwa3_rond_tips1 here, so its price stays empty even when the store is ready.
  for (const char* id : {"kiwa3_rond_ad", "kiwa3_rond_alltips", "kiwa3_rond_coins", "kiwa3_rond_tips2",
                         "kiwa3_rond_tips3", "kiwa3_rond_tips4", "kiwa3_rond_tips5", "kiwa3_rond_tips6",
                         "kiwa3_rond_tips7", "kiwa3_rond_tips8", "kiwa3_rond_tips9"})
    s.catalogue[id] = {id, "$0.99"};
  return s;
}

// One program start on DATA_DIR with the simulated store and a player who answers ANSWER.
struct StoreWorld {
  World world;
  int asked = 0;
  LogCapture log;
  explicit StoreWorld(const std::string& dataDir, bool answer = true, bool failInit = false)
      : world(WorldOptions{dataDir}) {
    GameManagerCalls::calls.clear();
    // Where the game manager opens its pop-ups (the hint pages after a hint purchase in a level).
    world.createNode("Root", world.createNode("Canvas_ui"));
    // The store is attached before any test first asks for the PurchaseManager. The ownership file
    // lies in the data directory, so the next StoreWorld on the same directory finds it again.
    SimulatedStore::attach(world, std::make_shared<SimulatedStore>(everyProduct(failInit),
                                                                   dataDir + "/store-owned.json",
                                                                   std::make_unique<AlwaysConfirm>(&asked, answer)));
    GameManager::GetInstance()->node()->addComponent<GameManagerCalls>();
  }
  PurchaseManager* startStore() {
    PurchaseManager* pm = PurchaseManager::GetInstance();
    // 40 steps of 0.05 make 2 seconds, well past the start delay of 0.5.
    for (int i = 0; i < 40; ++i) world.step(0.05f);
    return pm;
  }
  // An entry that was never written reads as 0, which the tests take as not granted.
  int pref(const char* key) { return world.prefs().getInt(key, 0); }
};

}  // namespace

TEST(PurchaseManager, EveryProductGrantsItsEntry) {
  struct Grant {
    const char* product;
    const char* key;
  };
  // The numbers run in step up to tips4 and then shift by one: tips5 sets allTips6, and so on up
  // to tips9, which sets allTips10.
  for (Grant g : {Grant{"kiwa3_rond_ad", "ads"}, Grant{"kiwa3_rond_alltips", "allTip"},
                  Grant{"kiwa3_rond_tips2", "allTips2"}, Grant{"kiwa3_rond_tips3", "allTips3"},
                  Grant{"kiwa3_rond_tips4", "allTips4"}, Grant{"kiwa3_rond_tips5", "allTips6"},
                  Grant{"kiwa3_rond_tips6", "allTips7"}, Grant{"kiwa3_rond_tips7", "allTips8"},
                  Grant{"kiwa3_rond_tips8", "allTips9"}, Grant{"kiwa3_rond_tips9", "allTips10"}}) {
    // A new directory for every product, so that nothing owned from the row before can set an
    // entry here.
    test::TempDir dir;
    StoreWorld w(dir.path());
    w.startStore()->Buyproduct(g.product);
    EXPECT_EQ(w.pref(g.key), 1) << g.product;
    EXPECT_EQ(w.pref("allTips5"), 0) << g.product << ": there is no product for hint set 5";
    // The world has no home screen, so the purchase counts as made inside a level. Removing ads
    // calls RestoreAds, every hint product calls Buyhelp, and no other handler may run.
    std::vector<std::string> expected{std::string(g.product) == "kiwa3_rond_ad" ? "RestoreAds" : "Buyhelp"};
    EXPECT_EQ(GameManagerCalls::calls, expected) << g.product << " (bought inside a level)";
  }
}

TEST(PurchaseManager, AHintBoughtOnTheHomeScreenOpensNoHintPage) {
  test::TempDir dir;
  StoreWorld w(dir.path());
  // With this node and component present the same kind of purchase sets its entry but calls no
  // handler.
  ASSERT_NE(w.world.createNode("homePanel")->addComponent("homePanel"), nullptr);
  w.startStore()->Buyproduct("kiwa3_rond_tips3");
  EXPECT_EQ(w.pref("allTips3"), 1);
  EXPECT_TRUE(GameManagerCalls::calls.empty());
}

TEST(PurchaseManager, TheCoinPackAddsTwelveEachTimeAndRemoveAdsStaysOne) {
  test::TempDir dir;
  StoreWorld w(dir.path());
  auto* pm = w.startStore();
  // The starting amount is not assumed; only the gain is checked, 2 × 12 = 24.
  int before = GameManager::GetInstance()->getGoldCount();
  pm->Buyproduct("kiwa3_rond_coins");
  pm->Buyproduct("kiwa3_rond_coins");
  pm->Buyproduct("kiwa3_rond_ad");
  pm->Buyproduct("kiwa3_rond_ad");
  EXPECT_EQ(GameManager::GetInstance()->getGoldCount(), before + 24);
  // The second purchase sets the entry to 1 again instead of counting up.
  EXPECT_EQ(w.pref("ads"), 1);
  EXPECT_EQ(w.asked, 4) << "each purchase was confirmed in the store's dialog";
}

TEST(PurchaseManager, ReadyStoreAnswersPricesOnlyForRegisteredProducts) {
  test::TempDir dir;
  StoreWorld w(dir.path());
  // Fetched without startStore, so no world time has passed and the store is still starting.
  PurchaseManager* pm = PurchaseManager::GetInstance();
  EXPECT_EQ(pm->GetPrice("kiwa3_rond_ad"), "") << "not initialised yet";
  pm->Buyproduct("kiwa3_rond_ad");
  EXPECT_EQ(w.asked, 0) << "the store was not reached";
  // The waiting overlay is closed even though no purchase began; otherwise it would stay open.
  EXPECT_EQ(GameManagerCalls::calls, std::vector<std::string>{"closeWaiting"});
  EXPECT_EQ(w.pref("ads"), 0);
  for (int i = 0; i < 40; ++i) w.world.step(0.05f);
  EXPECT_TRUE(PurchaseManager::initFinish);
  EXPECT_TRUE(GameManager::storeInitOk);
  EXPECT_TRUE(w.log.contains("PurchaseManager:初始化完成"));
  EXPECT_EQ(pm->GetPrice("kiwa3_rond_ad"), "$0.99");
  EXPECT_EQ(pm->GetPrice("kiwa3_rond_tips1"), "");
  EXPECT_EQ(w.world.find("PurchaseManager"), pm->node());
}

TEST(PurchaseManager, AFailedStartLeavesTheStoreNotReady) {
  test::TempDir dir;
  // The player would say yes, but the store's start fails, so the dialog must never be reached.
  StoreWorld w(dir.path(), true, true);
  auto* pm = w.startStore();
  EXPECT_TRUE(w.log.contains("Initialize Faild"));
  EXPECT_TRUE(w.log.contains("PurchaseManager:初始化失败"));
  // The flag is static, so it must not carry over from an earlier world whose store did start.
  EXPECT_FALSE(PurchaseManager::initFinish);
  pm->Buyproduct("kiwa3_rond_coins");
  EXPECT_EQ(w.asked, 0);
  EXPECT_EQ(GameManagerCalls::calls, std::vector<std::string>{"closeWaiting"});
  // Restoring on a store that is not ready takes the same way out and adds a second closeWaiting.
  pm->Restore();
  EXPECT_EQ(GameManagerCalls::calls, (std::vector<std::string>{"closeWaiting", "closeWaiting"}));
}

TEST(PurchaseManager, ACancelledPurchaseClosesTheOverlayAndGrantsNothing) {
  test::TempDir dir;
  StoreWorld w(dir.path(), false);
  w.startStore()->Buyproduct("kiwa3_rond_alltips");
  // A refusal in the dialog is reported through Failed alone, without closeWaiting.
  EXPECT_EQ(GameManagerCalls::calls, std::vector<std::string>{"Failed"});
  EXPECT_EQ(w.pref("allTip"), 0);
}

TEST(PurchaseManager, OwnedProductsComeBackAfterTheProgressIsErasedButCoinsDoNot) {
  test::TempDir dir;
  int coinsAfterBuying = 0;
  {
    StoreWorld w(dir.path());
    auto* pm = w.startStore();
    pm->Buyproduct("kiwa3_rond_ad");
    pm->Buyproduct("kiwa3_rond_tips5");
    pm->Buyproduct("kiwa3_rond_coins");
    coinsAfterBuying = GameManager::GetInstance()->getGoldCount();
    w.world.prefs().deleteAll();  // the restart panel erases every entry
  }
  // The first world ended with the block above, so this is a new start on the same directory with
  // its preferences erased.
  StoreWorld next(dir.path());
  next.startStore();
  // Both entries return during the start itself, before Restore is called. Product tips5 comes
  // back as allTips6.
  EXPECT_EQ(next.pref("ads"), 1);
  EXPECT_EQ(next.pref("allTips6"), 1);
  EXPECT_LT(GameManager::GetInstance()->getGoldCount(), coinsAfterBuying) << "the coin pack was used up";

  // The same loss, this time while the program runs: nothing is restarted, so Restore has to bring
  // the entries back.
  next.world.prefs().deleteAll();
  GameManagerCalls::calls.clear();
  PurchaseManager::GetInstance()->Restore();
  EXPECT_EQ(next.pref("ads"), 1);
  EXPECT_EQ(GameManagerCalls::calls.back(), "closeWaiting");
}
