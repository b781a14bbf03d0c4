#pragma once
// The in-app purchase stand-in. It initialises a little after it is asked to, prices the
// registered products from its catalogue, asks the player to confirm every purchase in a
// dialog, and remembers owned non-consumables (and purchases the game left pending) in a file
// of its own in the data directory, delivering them again at the next start as real stores do.
// A setting makes initialisation fail. Main thread only; time comes from update().
//
// Ownership: the store owns its dialog presenter and shares its listener.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/PurchaseService.h"
#include "engine/sdk/StoreDialogPresenter.h"
#include "engine/sdk/StoreSimulationSettings.h"

namespace ed {
class World;
}

namespace ed::sdk {

class SimulatedStore : public PurchaseService, public StoreController, public StoreExtensions {
 public:
  static constexpr const char* kOwnedFileName = "store-owned.json";

  // OWNED_FILE "" keeps what the player owns in memory only.
  SimulatedStore(StoreSimulationSettings settings, std::string ownedFile,
                 std::unique_ptr<StoreDialogPresenter> presenter = nullptr);

  // Makes STORE the purchase service of WORLD, updated with its time before every update.
  static SimulatedStore& attach(World& world, std::shared_ptr<SimulatedStore> store);
  void setPresenter(std::unique_ptr<StoreDialogPresenter> presenter) { presenter_ = std::move(presenter); }

  void update(double now);

  void initialize(std::shared_ptr<StoreListener> listener, std::vector<ProductDefinition> products) override;
  const std::vector<Product>& products() const override { return products_; }
  void initiatePurchase(const std::string& productId) override;
  void restoreTransactions(std::function<void(bool ok)> done) override;

  bool initialized() const { return initialized_; }
  std::vector<std::string> owned() const { return owned_; }

 private:
  void finishInitialization();
  void deliver(const Product& product);
  void replayOwnedAndPending();
  void complete(const Product& product);
  void loadFile();
  void saveFile() const;
  void remember(std::vector<std::string>& list, const std::string& id);

  StoreSimulationSettings settings_;
  std::string file_;
  std::unique_ptr<StoreDialogPresenter> presenter_;
  std::shared_ptr<StoreListener> listener_;
  std::vector<ProductDefinition> definitions_;
  std::vector<Product> products_;
  std::vector<std::string> owned_;    // non-consumables bought, in order of purchase
  std::vector<std::string> pending_;  // deliveries the game has not completed yet
  double now_ = 0;
  std::optional<double> initAt_;
  bool initialized_ = false;
  std::string purchaseInFlight_;
};

}  // namespace ed::sdk
