#pragma once
// A developer's test panel for the ad network adapter: its operations are meant for the buttons
// of a test scene (bound by handler name). No game scene carries it.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class TestAD : public ed::Component {
  ED_COMPONENT(TestAD)

 public:
  static void describe(ed::ClassBuilder<TestAD>& c);
  void awake() override;

  void showInterAD();
  void showRewardAD();
  void showNativeAd();
  void showBannerAd();
  void gotoMainScenes();
};
