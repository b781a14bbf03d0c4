/*
 * Ties a banner lock to the component's enabled state, adding it in onEnable and removing it in
 * onDisable under the same key.
 */
#include "game/monetization/BannerLockerScript.h"

#include "engine/log/Log.h"
#include "game/monetization/ADManager.h"
#include "game/monetization/AdvertisementManagerQOB.h"

void BannerLockerScript::describe(ed::ClassBuilder<BannerLockerScript>&) {}
ED_REGISTER(BannerLockerScript, "");

// Compares with Instance on every call, so _adm does not go on pointing to a replaced manager;
// returns null when there is none.
Ads::AdvertisementManagerQOB* BannerLockerScript::manager() {
  // The manager lives for the whole run; a later world brings a new one.
  if (_adm != Ads::ADManager::Instance) _adm = Ads::ADManager::Instance;
  if (!_adm) ed::Log::warning("BannerLockerScript: no ad manager in this run");
  return _adm;
}

void BannerLockerScript::onEnable() {
  if (auto* adm = manager()) adm->AddBannerLock(Ads::AdvertisementManagerQOB::LockKey(this));
}

void BannerLockerScript::onDisable() {
  if (auto* adm = manager()) adm->RemoveBannerLock(Ads::AdvertisementManagerQOB::LockKey(this));
}
