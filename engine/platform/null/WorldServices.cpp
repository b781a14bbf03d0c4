/*
 * Installs the device, event system and taps that a world needs, and clears them again except for
 * the Device, which stays in place. remove() also clears the audio and screenshot services, which
 * install() does not set because the platforms add them.
 */
#include "engine/platform/null/WorldServices.h"

#include <memory>

#include "engine/audio/AudioService.h"
#include "engine/core/ScreenshotService.h"
#include "engine/core/TapService.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerTaps.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasTargets.h"

namespace ed {

void WorldServices::install(World& world, int screenWidth, int screenHeight) {
  auto device = Device::forRun(world.options().flags);
  device->setScreenSize(screenWidth, screenHeight);
  // No browser is opened without a window: the address is logged instead.
  device->setUrlOpener([](const std::string& url) {
    Log::info("Device: would open " + url);
    return true;
  });
  world.setService(device);
  auto events = std::make_shared<EventSystem>(world, std::make_unique<CanvasTargets>(world));
  // PointerTaps keeps a plain reference to the event system, so that must exist first and outlive
  // it; remove() therefore clears the taps before the events.
  world.setService<TapService>(std::make_shared<PointerTaps>(*events));
  world.setService(events);
}

void WorldServices::remove(World& world) {
  world.setService<TapService>(nullptr);
  world.setService<ScreenshotService>(nullptr);
  world.setService<AudioService>(nullptr);
  world.setService<EventSystem>(nullptr);
}

}  // namespace ed
