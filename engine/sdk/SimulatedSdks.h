#pragma once
// The stand-ins of desktop builds and tests: the simulated ad SDK (fill rate from the shipped
// settings, or "--ad-fill" for this run) drawing TestAdvertOverlay, and the simulated store
// with the shipped catalogue, what the player owns kept in the world's data directory. A build
// without threads (the browser) gets the ad SDK's listener calls on the main thread.
namespace ed {
class World;
}

namespace ed::sdk {

class SimulatedSdks {
 public:
  // Installs each of the two that WORLD has not got yet; SdkServices' default installer.
  static void install(World& world);
};

}  // namespace ed::sdk
