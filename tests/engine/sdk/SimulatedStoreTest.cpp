/*
 * Drives a SimulatedStore through start-up, purchases, a restart and a damaged save file, and
 * checks what it reports. StoreRun wires one store to a scripted Player, which answers the confirm
 * dialogs, and to a Journal, which turns each listener call into a line of text. Tests move time
 * on by hand through update(), so startUp() has to run before a purchase is tried. Most checks
 * then compare the whole journal, which fixes the order of the calls as well as their content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/sdk/SimulatedStore.h"
#include "tests/engine/sdk/TempDir.h"

using namespace ed;
using namespace ed::sdk;

namespace {

// The player's hand on the confirm dialog: answers as told, or holds the answer back.
struct Player : StoreDialogPresenter {
  std::vector<std::string>* asked;
  bool answer = true;
  bool hold = false;
  // Holds one answer only: a second confirm() while holding would overwrite the first.
  std::function<void(bool)> held;
  explicit Player(std::vector<std::string>* log) : asked(log) {}
  void confirm(const Product& p, bool owned, std::function<void(bool)> a) override {
    asked->push_back(p.definition.id + (owned ? " (owned)" : ""));
    if (hold)
      held = a;
    else
      a(answer);
  }
};

struct Journal : StoreListener {
  std::vector<std::string> lines;
  PurchaseProcessingResult result = PurchaseProcessingResult::Complete;
  // Stays null until OnInitialized runs, so check the journal for "initialized" before using it.
  StoreController* controller = nullptr;
  void OnInitializeFailed(InitializationFailureReason e) override { lines.push_back(std::string("init failed ") + reasonName(e)); }
  PurchaseProcessingResult ProcessPurchase(const Product& p) override {
    lines.push_back("deliver " + p.definition.id);
    return result;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
    lines.push_back("failed " + p.definition.id + " " + reasonName(r));
  }
  void OnInitialized(StoreController* c, StoreExtensions*) override {
    controller = c;
    lines.push_back("initialized");
  }
};

StoreSimulationSettings catalogue() {
  StoreSimulationSettings s;
  s.initDelaySeconds = 1;
  s.catalogue["ad"] = {"Remove adverts", "$1.99"};
  s.catalogue["coins"] = {"12 coins", "$0.99"};
  return s;
}

// "unpriced" has no entry in catalogue(), which makes it a known product that cannot be bought.
const std::vector<ProductDefinition> kProducts{
    {"ad", ProductType::NonConsumable}, {"coins", ProductType::Consumable}, {"unpriced", ProductType::NonConsumable}};

// The store owns the Player, and player is only a borrowed pointer to it. The Player writes into
// asked, which is declared before store and so is destroyed after it. Copying or moving a StoreRun
// would leave that pointer aimed at the old object.
struct StoreRun {
  std::vector<std::string> asked;
  Player* player;
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::unique_ptr<SimulatedStore> store;
  StoreRun(const std::string& file, StoreSimulationSettings s = catalogue()) {
    auto p = std::make_unique<Player>(&asked);
    player = p.get();
    store = std::make_unique<SimulatedStore>(s, file, std::move(p));
    store->update(0);
    store->initialize(journal, kProducts);
  }
  void startUp() {
    // The delay is 1 second, so 0.5 must not be enough and the next update must finish it.
    store->update(0.5);
    EXPECT_FALSE(store->initialized()) << "initialisation takes its delay";
    store->update(1.0);
  }
};

}  // namespace

TEST(SimulatedStore, StartsAfterItsDelayWithCataloguePrices) {
  StoreRun run("");
  run.startUp();
  ASSERT_EQ(run.journal->lines, std::vector<std::string>{"initialized"});
  auto* c = run.journal->controller;
  EXPECT_EQ(c->product("ad")->localizedPriceString, "$1.99");
  EXPECT_EQ(c->product("unpriced")->localizedPriceString, "");
  EXPECT_EQ(c->product("missing"), nullptr);

  auto failing = catalogue();
  failing.failInitialization = true;
  StoreRun broken("", failing);
  broken.startUp();
  EXPECT_EQ(broken.journal->lines, std::vector<std::string>{"init failed PurchasingUnavailable"});
}

// Only purchases that can go ahead reach the dialog, so five refusals and sales before "ad" give
// just two questions. While the "ad" dialog is held open, a request for "coins" fails at once
// without a question, which is why its failure is journalled before "deliver ad".
TEST(SimulatedStore, EveryPurchaseIsConfirmedOrCancelledInItsDialog) {
  StoreRun run("");
  run.startUp();
  run.store->initiatePurchase("coins");
  run.player->answer = false;
  run.store->initiatePurchase("coins");
  run.store->initiatePurchase("unpriced");
  run.store->initiatePurchase("nothing");
  run.player->hold = true;
  run.store->initiatePurchase("ad");
  run.store->initiatePurchase("coins");
  run.player->held(true);
  EXPECT_EQ(run.asked, (std::vector<std::string>{"coins", "coins", "ad"}));
  EXPECT_EQ(run.journal->lines,
            (std::vector<std::string>{"initialized", "deliver coins", "failed coins UserCancelled",
                                      "failed unpriced ProductUnavailable", "failed nothing ProductUnavailable",
                                      "failed coins ExistingPurchasePending", "deliver ad"}));
}

TEST(SimulatedStore, OwnedProductsSurviveARestartAndAreDeliveredAgain) {
  test::TempDir dir;
  std::string file = dir.path() + "/store-owned.json";
  {
    StoreRun run(file);
    run.startUp();
    run.store->initiatePurchase("ad");
    run.store->initiatePurchase("coins");
    run.journal->result = PurchaseProcessingResult::Pending;
    run.store->initiatePurchase("coins");  // the game did not finish with this one
  }
  // The first run has gone out of scope by now, so the two stores never share the file. The new
  // Journal answers Complete, which finishes the pending coins during start-up.
  StoreRun next(file);
  next.startUp();
  EXPECT_EQ(next.journal->lines, (std::vector<std::string>{"initialized", "deliver ad", "deliver coins"}))
      << "owned non-consumables and the pending purchase; not the completed coin pack";
  EXPECT_EQ(next.store->owned(), std::vector<std::string>{"ad"});

  next.journal->lines.clear();
  bool restored = false;
  next.store->restoreTransactions([&](bool ok) { restored = ok; });
  // No update() comes between, so the callback must have run before restoreTransactions()
  // returned.
  EXPECT_TRUE(restored);
  EXPECT_EQ(next.journal->lines, std::vector<std::string>{"deliver ad"}) << "the pending one completed meanwhile";

  next.store->initiatePurchase("ad");
  EXPECT_EQ(next.asked.back(), "ad (owned)");
}

TEST(SimulatedStore, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  test::TempDir dir;
  std::string file = dir.path() + "/store-owned.json";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // store opens the file.
  std::ofstream(file) << "{ owned: [ broken";
  // Has to exist before the store does, or an error logged during construction would be missed.
  LogCapture log;
  StoreRun run(file);
  run.startUp();
  EXPECT_EQ(run.journal->lines, std::vector<std::string>{"initialized"});
  EXPECT_EQ(log.errors(), 1);
  int aside = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().starts_with("store-owned.json.unreadable-")) ++aside;
  EXPECT_EQ(aside, 1);
}
