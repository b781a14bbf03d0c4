/*
 * Builds a modal purchase prompt out of plain UI nodes and reports the player's choice through a
 * callback. confirm() stores the callback and creates the nodes; the two buttons' listeners, or a
 * later confirm(), lead to answer(), which removes the nodes and passes the result on. The stored
 * callback doubles as the sign that a dialog is open.
 */
#include "engine/sdk/TestStoreDialog.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/sdk/TestWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ed::sdk {

void TestStoreDialog::confirm(const Product& product, bool alreadyOwned, std::function<void(bool)> answer) {
  if (answer_) this->answer(false);  // a dialog left open is cancelled by the next one
  answer_ = std::move(answer);
  Node* root = TestWidgets::canvasRoot(world_, kRootName, kSortOrder);
  root->addComponent<Image>()->color = {0, 0, 0, 0.6f};  // nothing beneath takes taps meanwhile
  root_ = root;

  Node* dialog = TestWidgets::box(world_, root, "dialog", {0, 0}, {640, 360}, {0.95f, 0.95f, 0.97f, 1});
  TestWidgets::label(world_, dialog, "TEST STORE", {0, 140}, {600, 50}, 30, {0.55f, 0.1f, 0.1f, 1});
  TestWidgets::label(world_, dialog, product.localizedTitle, {0, 75}, {600, 50}, 34, {0.1f, 0.1f, 0.15f, 1});
  TestWidgets::label(
      world_, dialog,
      alreadyOwned ? "You own this already: it is delivered again for free." : "Price: " + product.localizedPriceString,
      {0, 20}, {600, 40}, 26, {0.2f, 0.2f, 0.25f, 1});
  TestWidgets::label(world_, dialog, "Simulated purchase: nothing is charged.", {0, -25}, {600, 36}, 20,
                     {0.4f, 0.4f, 0.45f, 1});
  Node* buy = TestWidgets::box(world_, dialog, "buy", {130, -115}, {220, 72}, {0.25f, 0.6f, 0.3f, 1});
  TestWidgets::label(world_, buy, "Buy", {0, 0}, {220, 72}, 32);
  buy->addComponent<Button>()->addClickListener([this] { this->answer(true); });
  Node* cancel = TestWidgets::box(world_, dialog, "cancel", {-130, -115}, {220, 72}, {0.6f, 0.6f, 0.65f, 1});
  TestWidgets::label(world_, cancel, "Cancel", {0, 0}, {220, 72}, 32);
  cancel->addComponent<Button>()->addClickListener([this] { this->answer(false); });
}

void TestStoreDialog::answer(bool confirmed) {
  if (Node* root = root_.get()) world_.destroy(root);
  root_.reset();
  // The callback is moved out and the member cleared before the call, so a callback that opens the
  // next dialog finds no pending answer to cancel, and what it stores is not wiped on return. A
  // second tap finds an empty function and does nothing.
  auto answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(confirmed);
}

}  // namespace ed::sdk
