/*
 * Picks the font setting, where the world option wins over the environment variable, and the font
 * family, which falls back to English when the world has no Device.
 */
#include "engine/platform/headless/WorldFont.h"

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/FontLibrary.h"

namespace ed {

std::string WorldFont::setting(const World& world) {
  std::string font = world.options().flag("font");
  if (font.empty())
    if (const char* env = std::getenv("EIGHTDOORS_FONT")) font = env;
  return font;
}

std::string WorldFont::family(const World& world) {
  auto* device = world.service<Device>();
  return FontLibrary::familyFor(device ? device->systemLanguage() : SystemLanguage::English);
}

}  // namespace ed
