/*
 * Connects the game with the store service: it registers the products, receives the service's
 * callbacks and turns each delivered product into preference entries, gold or a message to the
 * game manager's node. awake() hands a Listener to the service, and only after OnInitialized has
 * come back through it do GetPrice, Buyproduct and Restore reach the store. Starting a purchase
 * yields no result directly; the product arrives later in ProcessPurchase, which passes it to
 * grant(). The readiness flag is static while the store pointers belong to the instance, so the
 * calls test both.
 */
#include "game/monetization/PurchaseManager.h"

#include <map>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/sdk/PurchaseService.h"
#include "engine/sdk/SdkServices.h"
#include "game/core/GameConnections.h"
#include "game/core/GameManager.h"
#include "game/content/CountryKey.h"

using ed::Log;
using ed::sdk::ProductType;

namespace {

// The preference entry each hint product unlocks. "tips5" opens hint set 6: there is no
// product for set 5, so from there on the product number is one below the set.
const std::map<std::string, std::string>& hintGrants() {
  static const std::map<std::string, std::string> grants{
      {"kiwa3_rond_alltips", "allTip"}, {"kiwa3_rond_tips2", "allTips2"}, {"kiwa3_rond_tips3", "allTips3"},
      {"kiwa3_rond_tips4", "allTips4"}, {"kiwa3_rond_tips5", "allTips6"}, {"kiwa3_rond_tips6", "allTips7"},
      {"kiwa3_rond_tips7", "allTips8"}, {"kiwa3_rond_tips8", "allTips9"}, {"kiwa3_rond_tips9", "allTips10"}};
  return grants;
}

// Looks the node up by name on each call, so no pointer is held across scene changes. When the
// node is absent the message is logged and dropped, not kept for later.
void callGameManager(const std::string& handler) {
  ed::Node* gm = ed::World::current().find("GameManager");
  if (!gm) {
    Log::warning("PurchaseManager: no node \"GameManager\" to call " + handler + " on");
    return;
  }
  gm->sendMessage(handler);
}

bool homePanelAlive() { return GameConnections::findComponent("homePanel") != nullptr; }

}  // namespace

// Forwards the service's calls while the manager lives; the service may outlast it.
class PurchaseManager::Listener : public ed::sdk::StoreListener {
 public:
  explicit Listener(PurchaseManager* owner) : owner_(owner) {}
  void OnInitializeFailed(ed::sdk::InitializationFailureReason error) override {
    if (auto* pm = owner_.get()) pm->OnInitializeFailed(error);
  }
  ed::sdk::PurchaseProcessingResult ProcessPurchase(const ed::sdk::Product& e) override {
    if (auto* pm = owner_.get()) return pm->ProcessPurchase(e);
    return ed::sdk::PurchaseProcessingResult::Pending;  // delivered again at the next start
  }
  void OnPurchaseFailed(const ed::sdk::Product& item, ed::sdk::PurchaseFailureReason r) override {
    if (auto* pm = owner_.get()) pm->OnPurchaseFailed(item, r);
  }
  void OnInitialized(ed::sdk::StoreController* controller, ed::sdk::StoreExtensions* extensions) override {
    if (auto* pm = owner_.get()) pm->OnInitialized(controller, extensions);
  }

 private:
  // A Ref rather than a raw pointer: get() answers null once the manager is gone, and each
  // callback tests that before forwarding.
  ed::Ref<PurchaseManager> owner_;
};

// Puts both statics back to their starting values. An initFinish left true would report a ready
// store while a new manager's controller is still null.
ED_RESET_HOOK([] {
  PurchaseManager::initFinish = false;
  PurchaseManager::Instance.reset();
});

void PurchaseManager::describe(ed::ClassBuilder<PurchaseManager>&) {}
ED_REGISTER(PurchaseManager, "");

// Searches the grants backwards, from preference entry to product. Set 3 builds "allTips3" and
// finds "kiwa3_rond_tips3"; set 1 builds "allTips1", which matches nothing because the all-tips
// product's entry is "allTip", without a number.
std::string PurchaseManager::hintProductFor(int set) {
  std::string key = "allTips" + std::to_string(set);
  for (const auto& [product, grant] : hintGrants())
    if (grant == key) return product;
  return {};
}

std::string PurchaseManager::restoreLabel() {
  ed::SystemLanguage language = CountryKey::systemLanguage();
  if (CountryKey::isChinese(language)) return "恢复购买";
  if (language == ed::SystemLanguage::Japanese) return "復元購入";
  return "Restore purchase";
}

// The new component is returned through Instance, which awake() sets, so this relies on
// addComponent() having run awake() by the time it returns.
PurchaseManager* PurchaseManager::GetInstance() {
  if (PurchaseManager* live = Instance.get()) return live;
  ed::World& world = ed::World::current();
  ed::Node* node = world.createNode("PurchaseManager");
  node->addComponent<PurchaseManager>();
  return Instance.get();
}

void PurchaseManager::awake() {
  Instance = this;
  world().dontDestroyOnLoad(node());
  // Coins is the one consumable and can be bought again and again; the others are owned once,
  // which is what lets a restore deliver them again.
  std::vector<ed::sdk::ProductDefinition> products{
      {ADS, ProductType::NonConsumable},   {ALLTIP, ProductType::NonConsumable}, {Coins, ProductType::Consumable},
      {TIPS2, ProductType::NonConsumable}, {TIPS3, ProductType::NonConsumable}, {TIPS4, ProductType::NonConsumable},
      {TIPS5, ProductType::NonConsumable}, {TIPS6, ProductType::NonConsumable}, {TIPS7, ProductType::NonConsumable},
      {TIPS8, ProductType::NonConsumable}, {TIPS9, ProductType::NonConsumable}};
  // Shared ownership lets the service keep the listener after the manager has gone.
  listener_ = std::make_shared<Listener>(this);
  ed::sdk::SdkServices::store(world()).initialize(listener_, std::move(products));
}

// ---------------------------------------------------------------- the game's calls

std::string PurchaseManager::GetPrice(const std::string& productName) {
  // An empty string stands both for a store that is not ready and for a product it does not know.
  if (!initFinish || !controller) return "";
  const ed::sdk::Product* product = controller->product(productName);
  return product ? product->localizedPriceString : "";
}

void PurchaseManager::Buyproduct(const std::string& productName) {
  Log::info(productName);
  // This only starts the purchase; the outcome arrives later in ProcessPurchase or
  // OnPurchaseFailed.
  if (initFinish && controller) {
    controller->initiatePurchase(productName);
    return;
  }
  GameManager::GetInstance()->showMessage("Failed", "Store not ready");
  // No callback will follow a purchase that was never started, so the waiting overlay has to be
  // closed here.
  callGameManager("closeWaiting");
}

void PurchaseManager::Restore() {
  if (!initFinish || !extensions) {
    callGameManager("closeWaiting");
    return;
  }
  // The store delivers every owned product again; the waiting overlay closes when it is done. A
  // restore the store could not do says so: the overlay closing alone read as a restore done.
  extensions->restoreTransactions([](bool ok) {
    // The callback uses no member of this manager, so it can still run after the manager has gone.
    if (!ok) {
      Log::warning("PurchaseManager: restoring purchases failed, the store could not restore them");
      GameManager::GetInstance()->showMessage("Failed", restoreLabel());
    }
    callGameManager("closeWaiting");
  });
}

// ---------------------------------------------------------------- the service's calls

void PurchaseManager::OnInitializeFailed(ed::sdk::InitializationFailureReason error) {
  // initFinish is not set, so a store that never became ready keeps giving empty prices and "Store
  // not ready".
  Log::info("Initialize Faild");
  Log::info("PurchaseManager:初始化失败");
}

ed::sdk::PurchaseProcessingResult PurchaseManager::ProcessPurchase(const ed::sdk::Product& e) {
  // The grant comes before the answer, because Complete tells the store that the purchase is
  // settled and need not be delivered again.
  grant(e.definition.id);
  return ed::sdk::PurchaseProcessingResult::Complete;
}

// Ads and hints are stored as a plain 1, so a second delivery, as after a restore, leaves the
// preferences unchanged. For example, "kiwa3_rond_tips7" passes both tests below, is found in the
// map and sets "allTips8" to 1.
void PurchaseManager::grant(const std::string& productId) {
  auto& prefs = world().prefs();
  if (productId == ADS) {
    prefs.setInt("ads", 1);
    callGameManager("RestoreAds");
    return;
  }
  if (productId == Coins) {
    GameManager::GetInstance()->setGoldCount(12);
    return;
  }
  auto hint = hintGrants().find(productId);
  if (hint == hintGrants().end()) {
    Log::warning("PurchaseManager: " + productId + " grants nothing");
    return;
  }
  prefs.setInt(hint->second, 1);
  // Bought inside a level: open the hint page the player asked for.
  if (!homePanelAlive()) callGameManager("Buyhelp");
}

void PurchaseManager::OnPurchaseFailed(const ed::sdk::Product& item, ed::sdk::PurchaseFailureReason r) {
  callGameManager("Failed");
}

void PurchaseManager::OnInitialized(ed::sdk::StoreController* c, ed::sdk::StoreExtensions* e) {
  Log::info("PurchaseManager:初始化完成");
  initFinish = true;
  GameManager::storeInitOk = true;
  controller = c;
  extensions = e;
  // The home panel is told only if it exists at this moment; GameManager::storeInitOk keeps the
  // same news as a flag.
  if (ed::Component* home = GameConnections::findComponent("homePanel")) home->node()->sendMessage("storeIsInitOk");
}
