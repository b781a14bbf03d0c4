/*
 * Turns a watched video into one wheel spin and pays its prize. The right to spin is a saved
 * preference, which start reads to choose between the video button and the spin button. A spin tap
 * uses up that right and draws the prize and stop angle at once; update then only moves the wheel
 * towards a result already fixed. endSpin pays out and lowers the day's count, so an interrupted
 * spin does neither.
 */
#include "game/menus/WhellSurfPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/content/langChange.h"
#include "game/core/GameManager.h"
#include "game/core/LogManager.h"
#include "game/menus/PanelKit.h"
#include "game/monetization/AdvertisementManagerQOB.h"

namespace {

// One row of the prize table: draws FIRST … LAST (of 1 … 100) win PRIZE, and the wheel stops
// somewhere in LOW … HIGH degrees, inside that prize's 60-degree sector.
struct PrizeRow {
  int first, last;
  WhellSurfPanel::Award prize;
  int low, high;
};

// The draws cover 1 to 100 without gap or overlap, so a row's width is its chance in percent: 21
// to 70 gives 5 gold half the time. The six sectors together cover the full circle; the one across
// zero starts at -29.
constexpr PrizeRow kPrizes[] = {
    {1, 2, WhellSurfPanel::GOLD_15, 151, 210},   {3, 5, WhellSurfPanel::THINK_YOU, 211, 270},
    {6, 20, WhellSurfPanel::GOLD_10, -29, 30},   {21, 70, WhellSurfPanel::GOLD_5, 91, 150},
    {71, 85, WhellSurfPanel::GOLD_2, 271, 330},  {86, 100, WhellSurfPanel::GOLD_1, 31, 90},
};

// The wheel's labels, for Chinese, Japanese and every other language.
struct Label {
  const char* chinese;
  const char* japanese;
  const char* other;
};
// Ordered as the wheel's Text_1 to Text_6 nodes, not as the Award enum, so the two orders must not
// be mixed.
constexpr Label kPrizeLabels[6] = {
    {"10个金币", "10個の金貨", "10 Gold"}, {"2个金币", "2個の金貨", "2 Gold"},   {"1个金币", "1個の金貨", "1 Gold"},
    {"5个金币", "5個の金貨", "5 Gold"},    {"谢谢参与", "ありがとう", "Thanks"}, {"15个金币", "15個の金貨", "15 Gold"},
};
constexpr Label kSurfLabel = {"点击抽奖", "クリック抽選", "Click"};
constexpr Label kAdLabel = {"观看视频抽奖", "抽選ビデオを見ましょう", "Watch video raffle"};
constexpr Label kLeftPrefix = {"今日剩余次数：", "本日の残り回数：", "Today number of remaining："};
constexpr Label kLeftAfterSpin = {"剩余抽奖次数：", "本日の残り回数：", "Today number of remaining："};

std::string pick(const Label& label) {
  if (PanelKit::isChinese()) return label.chinese;
  if (PanelKit::language() == ed::SystemLanguage::Japanese) return label.japanese;
  return label.other;
}

float normalised(float degrees) {
  // fmod keeps the sign of its input, hence the correction below: 725 becomes 5, and -29 becomes
  // 331.
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

void WhellSurfPanel::describe(ed::ClassBuilder<WhellSurfPanel>& c) {
  c.handler("Click", &WhellSurfPanel::Click)
      .handler("closePanel", &WhellSurfPanel::closePanel)
      .handler("whellSurfUsable", &WhellSurfPanel::whellSurfUsable)
      .handler("whellSurfDisable", &WhellSurfPanel::whellSurfDisable)
      .handler("whellSurfALLDisable", &WhellSurfPanel::whellSurfALLDisable);
}
ED_REGISTER(WhellSurfPanel, "");

void WhellSurfPanel::awake() {
  ed::Node* n = node();
  btn_back = PanelKit::child(this, n, "root/Button_Back");
  btn_ad = PanelKit::child(this, n, "root/Button_AD");
  btn_surf = PanelKit::child(this, n, "root/Button_Surf");
  image_whell = PanelKit::child(this, n, "root/Root_WhellSurf/Image_WhellSurf");
  image_light_indicator_red = PanelKit::child(this, n, "root/Root_WhellSurf/frame_left/light_indicator_red");
  image_light_indicator_green = PanelKit::child(this, n, "root/Root_WhellSurf/frame_left/light_indicator_green");
  text_left = PanelKit::text(this, n, "root/Text_left");
  ed::Ref<ed::Text>* prizes[6] = {&text_1, &text_2, &text_3, &text_4, &text_5, &text_6};
  // Node names count from 1 while the array counts from 0.
  for (int i = 0; i < 6; ++i)
    *prizes[i] = PanelKit::text(this, n, "root/Root_WhellSurf/Image_WhellSurf/Text_" + std::to_string(i + 1));
  text_surf = PanelKit::text(this, n, "root/Button_Surf/Text");
  text_ad = PanelKit::text(this, n, "root/Button_AD/Text");
  for (ed::Node* button : {btn_back.get(), btn_surf.get(), btn_ad.get()}) PanelKit::bindTap(this, button, &WhellSurfPanel::Click);
}

void WhellSurfPanel::start() {
  PanelKit::popIn(this, PanelKit::child(this, node(), "root"));
  setLabels();
  // A spin earned in an earlier opening is still saved, so the wheel can open ready to turn.
  if (GetCanWhellSurfRun())
    whellSurfUsable();
  else
    whellSurfDisable();
  // Must come last: with no turns left it hides whichever button the choice above has just shown.
  if (GameManager::GetInstance()->GetWhellSurfCount() <= 0) whellSurfALLDisable();
}

void WhellSurfPanel::setLabels() {
  ed::Ref<ed::Text>* prizes[6] = {&text_1, &text_2, &text_3, &text_4, &text_5, &text_6};
  for (int i = 0; i < 6; ++i) PanelKit::setText(prizes[i]->get(), pick(kPrizeLabels[i]));
  PanelKit::setText(text_surf.get(), pick(kSurfLabel));
  PanelKit::setText(text_ad.get(), pick(kAdLabel));
  PanelKit::setText(text_left.get(), pick(kLeftPrefix) + std::to_string(GameManager::GetInstance()->GetWhellSurfCount()));
}

void WhellSurfPanel::setLights(bool ready) {
  PanelKit::setActive(image_light_indicator_red.get(), !ready);
  PanelKit::setActive(image_light_indicator_green.get(), ready);
}

void WhellSurfPanel::whellSurfUsable() {
  SetCanWhellSurRun(true);
  setLights(true);
  PanelKit::setActive(btn_ad.get(), false);
  PanelKit::setActive(btn_surf.get(), true);
}

void WhellSurfPanel::whellSurfDisable() {
  SetCanWhellSurRun(false);
  setLights(false);
  PanelKit::setActive(btn_ad.get(), true);
  PanelKit::setActive(btn_surf.get(), false);
}

// Leaves the saved right to spin untouched, so a spin already earned is not lost when the day's
// turns are used up.
void WhellSurfPanel::whellSurfALLDisable() {
  setLights(false);
  PanelKit::setActive(btn_ad.get(), false);
  PanelKit::setActive(btn_surf.get(), false);
  PanelKit::setText(text_left.get(), langChange::GetWhellSurfNoTime());
}

void WhellSurfPanel::Click(ed::Node* node) {
  ed::Log::info("WhellSurfPanel Click");
  if (!node || closing_) return;
  GameManager* game = GameManager::GetInstance();
  if (node == btn_back.get()) {
    closePanel();
  } else if (node == btn_ad.get()) {
    if (game->GetWhellSurfCount() <= 0) return;
    ed::Ref<WhellSurfPanel> self(this);
    PanelKit::showRewardVideo([self] {
      if (WhellSurfPanel* live = self.get()) {
        // Remembered until the panel goes; closePanel then skips its interstitial.
        live->isShowedReward = true;
        live->whellSurfUsable();
      } else {
        // The panel closed while the video ran: the spin it earned waits for the next opening.
        ed::World::current().prefs().setInt("AD_CanWhellSurfRun", 1);
      }
    });
  } else if (node == btn_surf.get()) {
    ed::Log::info("whellSurfAnimation");
    if (game->GetWhellSurfCount() <= 0 || isStartRun) return;
    // Clears the saved right before the wheel moves, so closing and reopening mid-spin cannot
    // reuse the same video.
    whellSurfDisable();
    // The upper bound is exclusive, so the draw is 1 to 100.
    int n = world().random().range(1, 101);
    // The call overwrites n, so radians must be read after it: a draw of 10 wins GOLD_10, and an
    // angle of -12 comes back in n as 348.
    award = whellSurf(n);
    radians = float(n);
    isStartRun = true;
  }
}

WhellSurfPanel::Award WhellSurfPanel::whellSurf(int& num) { return whellSurf(num, world().random()); }

WhellSurfPanel::Award WhellSurfPanel::whellSurf(int& num, ed::Random& random) {
  for (const PrizeRow& row : kPrizes) {
    if (num < row.first || num > row.last) continue;
    int angle = random.range(row.low, row.high + 1);
    num = angle < 0 ? angle + 360 : angle;
    return row.prize;
  }
  // Outside the table: nothing won, the wheel stops in the "thanks" sector.
  num = random.range(211, 271);
  return THINK_YOU;
}

void WhellSurfPanel::update() {
  if (isStartRun) whellSurfAnimation(radians);
}

void WhellSurfPanel::whellSurfAnimation(float target) {
  ed::Node* wheel = image_whell.get();
  float dt = world().time().deltaTime();
  if (!wheel) {  // nothing to turn: the spin still ends and pays out
    endSpin();
    return;
  }
  // Free phase: the speed closes a share of the gap to kSlowestSpeed each frame. At 60 frames a
  // second it falls from 5 to about 0.76 turns per second in four seconds, roughly 4.5 degrees a
  // frame at the end.
  if (timeAnimation < kFreeSeconds) {
    speed = ed::lerp(speed, kSlowestSpeed, std::clamp(dt * 0.5f, 0.0f, 1.0f));
    sppedLast = speed * 360 * dt;
    wheel->rect.rotation += sppedLast;
  } else {
    // Not used while settling; it is put back so that the next spin starts at full speed.
    speed = kStartSpeed;
    float c = normalised(wheel->rect.rotation);
    float t = normalised(target);
    // Keeps the stop angle ahead of the wheel: from 350 to a target of 91 the end is 451, leaving
    // 101 degrees to turn. An equal angle means one more full turn.
    float e = c < t ? t : t + 360;
    float remaining = e - c;
    float r = remaining * 0.5f;
    // The step is the remaining angle times dt, capped at the last free step so the wheel does not
    // speed up when the phase changes.
    float step = std::min(2 * r * dt, sppedLast);
    // A long frame would carry the wheel past its stop angle (and round again): it stops there.
    bool arrives = step >= remaining;
    if (arrives) step = remaining;
    wheel->rect.rotation = c + step;
    // Each step is a fraction of what remains, so the wheel would creep on for long; it ends once
    // 1 degree or less was left before the step.
    if (r <= kStopDistance || arrives) {
      endSpin();
      return;
    }
  }
  // The returns after endSpin skip this line, so the timer stays at the zero the next spin needs.
  timeAnimation += dt;
}

void WhellSurfPanel::endSpin() {
  isStartRun = false;
  timeAnimation = 0;
  grant(award);
  GameManager* game = GameManager::GetInstance();
  int left = game->GetWhellSurfCount() - 1;
  game->SetWhellSurCount(left);
  PanelKit::setText(text_left.get(), pick(kLeftAfterSpin) + std::to_string(left));
  setLights(false);
  // Runs after the count has been written to the label, because it replaces that text with the "no
  // turns" message.
  if (left <= 0) whellSurfALLDisable();
}

// Award values are positions, not amounts: GOLD_10 is 3 in the enum but pays 10.
int WhellSurfPanel::coinsOf(Award prize) {
  switch (prize) {
    case GOLD_1: return 1;
    case GOLD_2: return 2;
    case GOLD_5: return 5;
    case GOLD_10: return 10;
    case GOLD_15: return 15;
    case THINK_YOU: return 0;
  }
  return 0;
}

void WhellSurfPanel::grant(Award prize) {
  // Passes the prize alone, not a new total; a prize of zero makes no call.
  if (int coins = coinsOf(prize)) GameManager::GetInstance()->setGoldCount(coins);
}

void WhellSurfPanel::closePanel() {
  ed::Log::info("close Panel");
  if (closing_) return;
  closing_ = true;
  isStartRun = false;  // a spin cut short pays nothing and costs no turn
  // The final step uses this panel's fields, which works because closeAndDestroy runs it before
  // destroying the node.
  PanelKit::closeAndDestroy(this, PanelKit::child(this, node(), "root"), PanelKit::kCloseSeconds, [this] {
    if (isShowedReward) return;
    LogManager::Instance().Log("real show inter");
    Ads::AdvertisementManagerQOB::ShowInterstitialOutsideThePipeline();
  });
}

// A key that was never saved reads as 0, meaning no spin has been earned.
bool WhellSurfPanel::GetCanWhellSurfRun() { return world().prefs().getInt(KEY_CanWhellSurfRun, 0) == 1; }
void WhellSurfPanel::SetCanWhellSurRun(bool canRun) { world().prefs().setInt(KEY_CanWhellSurfRun, canRun ? 1 : 0); }
