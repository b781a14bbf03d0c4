#pragma once
// Which font the drawing platforms (headless and window) open for a world: what a setting names,
// else the game font's face for the device language.
#include <string>

namespace ed {

class World;

class WorldFont {
 public:
  // The font a setting names (world option "font", else $EIGHTDOORS_FONT): a file or a
  // fontconfig pattern; "" for the game's own.
  static std::string setting(const World& world);
  // The game font's face for the world's device language.
  static std::string family(const World& world);
};

}  // namespace ed
