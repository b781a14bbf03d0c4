#pragma once
// A product of the in-app purchase service: what the game registers, and what the store then
// knows of it (title and price in the player's currency).
#include <string>

namespace ed::sdk {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct Product {
  ProductDefinition definition;
  std::string localizedTitle;
  std::string localizedPriceString;  // "" when the store has no price for it
  bool availableToPurchase = false;
};

}  // namespace ed::sdk
