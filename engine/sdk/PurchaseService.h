#pragma once
// The in-app purchase service as the game sees it: register products and a listener; the
// service reports its initialisation, and from then on deliveries and failures, to the listener.
// The simulated store stands behind this in every build; a phone build puts the real one here.
#include <memory>
#include <vector>

#include "engine/sdk/Product.h"
#include "engine/sdk/StoreListener.h"

namespace ed::sdk {

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // The service keeps the listener as long as it needs it.
  virtual void initialize(std::shared_ptr<StoreListener> listener, std::vector<ProductDefinition> products) = 0;
};

}  // namespace ed::sdk
