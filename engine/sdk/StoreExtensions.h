#pragma once
// What a store offers beyond buying: restoring the non-consumables the player owns. Each owned
// product is delivered again through the listener's ProcessPurchase, then `done` runs.
#include <functional>

namespace ed::sdk {

class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  virtual void restoreTransactions(std::function<void(bool ok)> done) = 0;
};

}  // namespace ed::sdk
