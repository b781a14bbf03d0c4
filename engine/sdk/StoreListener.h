/*
 * Defines the callbacks through which a store reports start-up, deliveries and failures, with the
 * reasons and answers they carry.
 */
#pragma once
// What the purchase service tells the game. Called on the main thread.
#include "engine/sdk/Product.h"
#include "engine/sdk/StoreController.h"
#include "engine/sdk/StoreExtensions.h"

namespace ed::sdk {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled, Unknown };
enum class PurchaseProcessingResult { Complete, Pending };

const char* reasonName(InitializationFailureReason reason);
const char* reasonName(PurchaseFailureReason reason);

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitializeFailed(InitializationFailureReason error) = 0;
  // SimulatedStore delivers owned products again at each start and restore, so implementations
  // must accept repeats. Pending keeps the purchase on record for the next replay.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& e) = 0;
  virtual void OnPurchaseFailed(const Product& item, PurchaseFailureReason r) = 0;
  virtual void OnInitialized(StoreController* controller, StoreExtensions* extensions) = 0;
};

}  // namespace ed::sdk
