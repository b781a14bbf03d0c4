/*
 * Gives a world the common services plus silent audio, at the canvas's reference size, and
 * registers itself as "null" during static initialisation. The frame loop is told to stop, by a
 * false from pumpEvents(), only when a Device exists and has a quit request.
 */
#include "engine/platform/null/NullPlatform.h"

#include <memory>

#include "engine/audio/NullAudio.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/platform/null/WorldServices.h"
#include "engine/ui/Canvas.h"

namespace ed {
namespace {

const bool registered = [] {
  Platform::registerFactory("null", [] { return std::make_unique<NullPlatform>(); });
  return true;
}();

}  // namespace

bool NullPlatform::attach(World& world) {
  WorldServices::install(world, int(Canvas::kReferenceWidth), int(Canvas::kReferenceHeight));
  world.setService<AudioService>(std::make_shared<NullAudio>(world));
  return true;
}

void NullPlatform::detach(World& world) { WorldServices::remove(world); }

bool NullPlatform::pumpEvents(World& world) {
  auto* device = world.service<Device>();
  return !(device && device->quitRequested());
}

}  // namespace ed
