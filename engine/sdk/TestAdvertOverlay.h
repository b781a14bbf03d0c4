#pragma once
// Draws the simulated ad SDK's adverts with the engine's UI widgets, unmistakably labelled as
// test adverts: a banner strip at the bottom or top, a full-screen advert with a close button
// (and, for a rewarded video, a countdown after which the reward is earned), and the native
// layout. Everything lives under one persistent root, "TestAdvertOverlay", on a canvas above
// the game's own, so scripts can tap "TestAdvertOverlay/fullScreen/close".
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/sdk/AdPresenter.h"

namespace ed {
class Node;
class World;
}  // namespace ed

namespace ed::sdk {

class TestAdvertOverlay : public AdPresenter {
 public:
  static constexpr const char* kRootName = "TestAdvertOverlay";
  static constexpr int kSortOrder = 1000;

  explicit TestAdvertOverlay(World& world);
  ~TestAdvertOverlay() override;

  void showFullScreen(FullScreenAd ad) override;
  void showBanner(const std::string& placementId, BannerPosition position, int widthPx, int heightPx) override;
  void hideBanner() override;
  void showNative(const std::string& placementId, const AdNativeLayout& layout) override;
  void clearNative() override;

 private:
  Node* root();
  void tick();
  void closeFullScreen();
  void replace(Ref<Node>& slot, Node* node);

  World& world_;
  Ref<Node> root_, banner_, fullScreen_, native_, countdownLabel_;
  FullScreenAd ad_;
  double rewardAt_ = -1;  // game time the reward is earned; below 0 when none is pending
  bool rewarded_ = false;
  int frameHook_ = 0;
};

}  // namespace ed::sdk
