#pragma once
// The simulated store's purchase dialog, drawn with the engine's UI widgets above the game:
// the product, its price, and "Buy" / "Cancel" ("TestStoreDialog/dialog/buy", ".../cancel").
// One dialog at a time; its answer is given once.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/sdk/StoreDialogPresenter.h"

namespace ed {
class Node;
class World;
}  // namespace ed

namespace ed::sdk {

class TestStoreDialog : public StoreDialogPresenter {
 public:
  static constexpr const char* kRootName = "TestStoreDialog";
  static constexpr int kSortOrder = 1001;

  explicit TestStoreDialog(World& world) : world_(world) {}
  void confirm(const Product& product, bool alreadyOwned, std::function<void(bool confirmed)> answer) override;

 private:
  void answer(bool confirmed);

  World& world_;
  Ref<Node> root_;
  std::function<void(bool)> answer_;
};

}  // namespace ed::sdk
