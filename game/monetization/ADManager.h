#pragma once
// Where the rest of the game finds the ad flow manager. Set by the manager's constructor; a
// new world starts without one.
namespace Ads {

class AdvertisementManagerQOB;

class ADManager {
 public:
  static inline AdvertisementManagerQOB* Instance = nullptr;
};

}  // namespace Ads
