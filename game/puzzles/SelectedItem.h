#pragma once
// The name of the inventory item the player has selected in this game scene ("" when none): the
// selected slot's node bears the item's name.
#include <string>

class SelectedItem {
 public:
  static std::string name();
};
