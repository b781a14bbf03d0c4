/*
 * Gives a world its dependency container during setup and installs the ad flow manager in it. A
 * static object registers that step, and StartContainer() then loads the settings, installs the
 * bindings and starts the container.
 */
#include "game/monetization/AdInstaller.h"

#include <memory>

#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/resources/Resources.h"
#include "game/monetization/AdvertisementManagerQOB.h"

namespace Ads {

void AdInstaller::InstallBindings(ed::di::Container& Container) {
  // nonLazy has the manager built when the container starts, not at its first use.
  Container.bindInterfacesAndSelfTo<AdvertisementManagerQOB>().withArguments(AdSettings).nonLazy();
}

AdInstaller AdInstaller::Load() {
  AdInstaller installer;
  if (auto json = ed::Resources::loadTemplate("settings/AdsSettings")) installer.AdSettings = AdsSettings::FromJson(*json);
  return installer;
}

ed::di::Container& AdInstaller::StartContainer(ed::World& world) {
  // A repeated call returns the existing container, so the manager is not bound twice.
  if (auto* container = world.service<ed::di::Container>()) return *container;
  auto* container = world.setService(std::make_shared<ed::di::Container>());
  AdInstaller installer = Load();
  container->install(installer);
  container->start();
  return *container;
}

// The program's worlds start with the container, as a project-wide context does.
namespace {
struct ContainerSetup {
  ContainerSetup() {
    ed::WorldSetup::add([](ed::World& world) { AdInstaller::StartContainer(world); });
  }
} containerSetup;
}  // namespace

}  // namespace Ads
