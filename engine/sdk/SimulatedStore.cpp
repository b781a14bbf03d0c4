/*
 * Takes a purchase from confirmation through a saved record to the game. The listener given to
 * initialize() waits until update() sees the delay pass, then receives the product list and a
 * replay of what the file holds. A confirmed purchase enters the pending list, is saved, and
 * reaches ProcessPurchase, whose answer decides whether it stays pending. Time advances through
 * update() alone, so initialisation cannot finish without it.
 */
#include "engine/sdk/SimulatedStore.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace ed::sdk {

namespace fs = std::filesystem;

SimulatedStore::SimulatedStore(StoreSimulationSettings settings, std::string ownedFile,
                               std::unique_ptr<StoreDialogPresenter> presenter)
    : settings_(std::move(settings)), file_(std::move(ownedFile)), presenter_(std::move(presenter)) {
  loadFile();
}

SimulatedStore& SimulatedStore::attach(World& world, std::shared_ptr<SimulatedStore> store) {
  SimulatedStore* raw = store.get();
  // Gives now_ the world's time before initialize() can add its delay to it; counting from 0 in a
  // world already running could end the delay at the next update.
  raw->update(world.time().now());
  world.setService<PurchaseService>(std::move(store));
  world.addFrameHook(FramePhase::BeforeUpdate, [raw, &world] { raw->update(world.time().now()); });
  return *raw;
}

void SimulatedStore::update(double now) {
  now_ = now;
  if (initAt_ && now_ >= *initAt_) {
    // Cleared first, so initialisation runs once and a listener calling initialize() from its
    // callback keeps the new time.
    initAt_.reset();
    finishInitialization();
  }
}

// ---- start-up

void SimulatedStore::initialize(std::shared_ptr<StoreListener> listener, std::vector<ProductDefinition> products) {
  listener_ = std::move(listener);
  definitions_ = std::move(products);
  initAt_ = now_ + settings_.initDelaySeconds;
}

void SimulatedStore::finishInitialization() {
  if (!listener_) return;
  if (settings_.failInitialization) {
    listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  products_.clear();
  for (auto& def : definitions_) {
    Product p{def, def.id, "", false};
    if (auto it = settings_.catalogue.find(def.id); it != settings_.catalogue.end()) {
      p.localizedTitle = it->second.title;
      p.localizedPriceString = it->second.price;
      p.availableToPurchase = true;
    } else {
      Log::warning("store: " + def.id + " is not in the catalogue");
    }
    products_.push_back(std::move(p));
  }
  // Set before the callback, so the listener may buy or restore inside OnInitialized. The replay
  // comes after it, when the listener already has its controller.
  initialized_ = true;
  listener_->OnInitialized(this, this);
  replayOwnedAndPending();
}

void SimulatedStore::replayOwnedAndPending() {
  // Loops over a copy, since a delivery answered Complete erases from pending_. Owned [a, b] with
  // pending [b, c] delivers a, b, c. An id with no registered product is skipped and stays on
  // record.
  std::vector<std::string> ids = owned_;
  for (auto& id : pending_)
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  for (auto& id : ids)
    if (const Product* p = product(id)) deliver(*p);
}

// ---- buying

void SimulatedStore::initiatePurchase(const std::string& productId) {
  const Product* found = initialized_ ? product(productId) : nullptr;
  // A copy, because the dialog may answer after products_ has been rebuilt. An unknown id gets a
  // bare product, so the failure can still name it.
  Product asked = found ? *found : Product{ProductDefinition{productId}, productId, "", false};
  auto fail = [this, asked](PurchaseFailureReason reason) {
    Log::info("store: purchase of " + asked.definition.id + " failed: " + reasonName(reason));
    if (listener_) listener_->OnPurchaseFailed(asked, reason);
  };
  if (!initialized_ || !presenter_) return fail(PurchaseFailureReason::PurchasingUnavailable);
  if (!found || !found->availableToPurchase) return fail(PurchaseFailureReason::ProductUnavailable);
  if (!purchaseInFlight_.empty()) return fail(PurchaseFailureReason::ExistingPurchasePending);

  purchaseInFlight_ = productId;
  bool alreadyOwned = std::find(owned_.begin(), owned_.end(), productId) != owned_.end();
  presenter_->confirm(asked, alreadyOwned, [this, asked, fail](bool confirmed) {
    // Freed before the listener is called, so its callback can start another purchase.
    purchaseInFlight_.clear();
    if (!confirmed) return fail(PurchaseFailureReason::UserCancelled);
    // Owned before the game hears of it: a crash in between still leaves it owned.
    if (asked.definition.type == ProductType::NonConsumable) remember(owned_, asked.definition.id);
    // Consumables are recorded too, so a purchase the game answered with Pending is delivered
    // again after a restart; Complete takes it out.
    remember(pending_, asked.definition.id);
    saveFile();
    deliver(asked);
  });
}

void SimulatedStore::deliver(const Product& product) {
  if (!listener_) return;
  if (listener_->ProcessPurchase(product) == PurchaseProcessingResult::Complete) complete(product);
}

void SimulatedStore::complete(const Product& product) {
  auto before = pending_.size();
  std::erase(pending_, product.definition.id);
  // Replaying an owned product that was not pending changes nothing, so no write is needed.
  if (pending_.size() != before) saveFile();
}

void SimulatedStore::restoreTransactions(std::function<void(bool ok)> done) {
  bool ok = initialized_ && !settings_.failRestore;
  if (ok)
    replayOwnedAndPending();
  else
    Log::info(std::string("store: restoring transactions failed: ") + (initialized_ ? "failRestore is set" : "not initialised"));
  if (done) done(ok);
}

// ---- the file

void SimulatedStore::remember(std::vector<std::string>& list, const std::string& id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void SimulatedStore::loadFile() {
  if (file_.empty() || !fs::exists(file_)) return;
  auto text = Resources::readFile(file_, 1u << 20);
  std::string error;
  Json doc = text ? Json::parse(*text, &error) : Json();
  if (!text || !error.empty() || !doc.isObject()) {
    // Kept for a look, never deleted; the player can restore what they own from the real store.
    auto aside = file_ + ".unreadable-" + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
    std::error_code ec;
    // The clock count in the name keeps files set aside earlier from being overwritten. The store
    // carries on with empty lists.
    fs::rename(file_, aside, ec);
    Log::error("store: " + file_ + " is unreadable (" + (error.empty() ? "not an object" : error) + "), moved to " +
               aside);
    return;
  }
  auto read = [&](const char* key, std::vector<std::string>& into) {
    if (const Json* list = doc.get(key); list && list->isArray())
      for (auto& item : list->items())
        if (item.isString()) remember(into, item.asString());
  };
  read("owned", owned_);
  read("pending", pending_);
}

void SimulatedStore::saveFile() const {
  if (file_.empty()) return;
  Json doc = Json::object();
  auto list = [](const std::vector<std::string>& ids) {
    Json a = Json::array();
    for (auto& id : ids) a.push(Json::string(id));
    return a;
  };
  doc.set("owned", list(owned_));
  doc.set("pending", list(pending_));
  // Written beside the real file and renamed over it, so an interruption during the write leaves
  // the former record in place. The inner block closes the stream before the rename.
  std::string temp = file_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << doc.dump(2) << "\n";
    if (!out) {
      Log::error("store: could not write " + temp);
      return;
    }
  }
  std::error_code ec;
  fs::rename(temp, file_, ec);
  if (ec) Log::error("store: could not replace " + file_ + ": " + ec.message());
}

}  // namespace ed::sdk
