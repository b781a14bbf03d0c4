#pragma once
// Asks the player to confirm a purchase in the simulated store. Main thread; `answer` runs once,
// with true for confirm and false for cancel.
#include <functional>

#include "engine/sdk/Product.h"

namespace ed::sdk {

class StoreDialogPresenter {
 public:
  virtual ~StoreDialogPresenter() = default;
  virtual void confirm(const Product& product, bool alreadyOwned, std::function<void(bool confirmed)> answer) = 0;
};

}  // namespace ed::sdk
