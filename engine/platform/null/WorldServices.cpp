#include "engine/platform/null/WorldServices.h"

#include <cstdlib>
#include <memory>

#include "engine/audio/AudioService.h"
#include "engine/core/ScreenshotService.h"
#include "engine/core/TapService.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerTaps.h"
#include "engine/render/FontLibrary.h"

namespace ed {

void WorldServices::install(World& world, int screenWidth, int screenHeight) {
  auto device = std::make_shared<Device>();
  if (world.options().flag("offline") == "1") device->setForcedOffline(true);
  std::string lang = world.options().flag("lang");
  if (!lang.empty()) device->setForcedLanguage(lang);
  device->setScreenSize(screenWidth, screenHeight);
  world.setService(device);
  auto events = std::make_shared<EventSystem>(world);
  world.setService<TapService>(std::make_shared<PointerTaps>(*events));
  world.setService(events);
}

void WorldServices::remove(World& world) {
  world.setService<TapService>(nullptr);
  world.setService<ScreenshotService>(nullptr);
  world.setService<AudioService>(nullptr);
  world.setService<EventSystem>(nullptr);
}

std::string WorldServices::fontSetting(const World& world) {
  std::string font = world.options().flag("font");
  if (font.empty())
    if (const char* env = std::getenv("EIGHTDOORS_FONT")) font = env;
  return font;
}

std::string WorldServices::fontFamily(const World& world) {
  auto* device = world.service<Device>();
  return FontLibrary::familyFor(device ? device->systemLanguage() : SystemLanguage::English);
}

}  // namespace ed
