#pragma once
// What the game core asks of adverts, purchases and remote documents (game/monetization), which
// are built on top of it. game/monetization answers in MonetizationForCore and connects that
// through GameConnections when the program loads.
#include <string>

namespace ed {
class Component;
}

class CoreToMonetization {
 public:
  virtual ~CoreToMonetization() = default;
  // ---- the ad flow manager and the ad network adapter
  virtual void showRewardedVideo() = 0;  // with no reward callback
  virtual void showInterstitial() = 0;   // straight from the adapter, outside the show rules
  virtual void addBannerLock(ed::Component* owner) = 0;
  virtual void removeBannerLock(ed::Component* owner) = 0;
  // ---- the purchase manager
  virtual void buyProduct(const std::string& productId) = 0;
  virtual std::string hintProductFor(int hintSet) = 0;  // "" when no pack unlocks that set
  // ---- the ad-level record that lives beside the game manager GAMEMANAGER
  virtual void startAdLevelDownload(ed::Component* gameManager) = 0;
  virtual void useChineseAdLevels(ed::Component* gameManager) = 0;
};
