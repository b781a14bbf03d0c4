/*
 * Turns failure reasons of store start-up and of purchases into text, one overload per enum; the
 * results are string literals, so callers never free them.
 */
#include "engine/sdk/StoreListener.h"

namespace ed::sdk {

const char* reasonName(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  // Reached by a value without a case above; running off the end instead would be undefined
  // behaviour.
  return "?";
}

// "PurchasingUnavailable" comes from both overloads, so the text alone doesn't tell which enum it
// was.
const char* reasonName(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "?";
}

}  // namespace ed::sdk
