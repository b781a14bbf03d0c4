#pragma once
// The daily lucky wheel: up to five spins a day, each earned by watching a rewarded video, with
// a fixed prize table. A spin is a two-phase animation of at least four seconds: the wheel
// slows down freely, then eases forwards (never back) onto the stop angle drawn with the prize,
// which lies inside the prize's sector. The day's count only drops when a spin ends, so closing
// the wheel mid-spin forfeits that prize but not a turn. Created on demand by the in-level UI.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
class Random;
class Text;
}  // namespace ed

class WhellSurfPanel : public ed::Component {
  ED_COMPONENT(WhellSurfPanel)

 public:
  enum Award { GOLD_1 = 0, GOLD_2 = 1, GOLD_5 = 2, GOLD_10 = 3, GOLD_15 = 4, THINK_YOU = 5 };

  static constexpr float kStartSpeed = 5;       // turns per second
  static constexpr float kSlowestSpeed = 0.1f;  // what the free phase slows towards
  static constexpr float kFreeSeconds = 4;      // length of the free phase
  static constexpr float kStopDistance = 0.5f;  // half the remaining angle at which it stops

  ed::Ref<ed::Node> btn_back, btn_ad, btn_surf, image_whell;
  ed::Ref<ed::Node> image_light_indicator_red, image_light_indicator_green;
  ed::Ref<ed::Text> text_left;
  ed::Ref<ed::Text> text_1, text_2, text_3, text_4, text_5, text_6;
  ed::Ref<ed::Text> text_surf, text_ad;

  bool isShowedReward = false;
  float radians = 0;  // the current spin's stop angle, in degrees
  Award award = THINK_YOU;
  bool isStartRun = false;
  float timeAnimation = 0;
  float speed = kStartSpeed;
  float sppedLast = 0;
  std::string KEY_CanWhellSurfRun = "AD_CanWhellSurfRun";

  static void describe(ed::ClassBuilder<WhellSurfPanel>& c);

  void awake() override;
  void start() override;
  void update() override;

  void Click(ed::Node* node);
  void whellSurfUsable();
  void whellSurfDisable();
  void whellSurfALLDisable();
  // The prize of draw NUM (1 … 100); NUM comes back as the stop angle, 0 … 359 degrees.
  Award whellSurf(int& num);
  static Award whellSurf(int& num, ed::Random& random);
  void whellSurfAnimation(float radians);
  void closePanel();
  bool GetCanWhellSurfRun();
  void SetCanWhellSurRun(bool canRun);

  static int coinsOf(Award award);

 private:
  void setLabels();
  void endSpin();
  void grant(Award prize);
  void setLights(bool ready);
  bool closing_ = false;
};
