#pragma once
// The purchase service once it is initialised: its products and starting a purchase.
#include <string>
#include <vector>

#include "engine/sdk/Product.h"

namespace ed::sdk {

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual const std::vector<Product>& products() const = 0;
  const Product* product(const std::string& id) const {
    for (auto& p : products())
      if (p.definition.id == id) return &p;
    return nullptr;
  }
  virtual void initiatePurchase(const std::string& productId) = 0;
};

}  // namespace ed::sdk
