/*
 * Offers coins for a rewarded video or for rating, and shows the current balance. start() fills
 * the texts and binds four nodes to the single handler Click(), which tells them apart by
 * comparing pointers. The rating branch runs addGoldByPJ(), showGold() and initPJFreeGold() in
 * that order, because the last two read what the first has just written. Both ways of closing end
 * in closePanel(), whose closing_ flag also makes Click() ignore later taps.
 */
#include "game/menus/adShowPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/content/langChange.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"
#include "game/menus/homePanel.h"

// The static reference outlives any one panel, so a reset has to clear it explicitly.
ED_RESET_HOOK([] { adShowPanel::instance.reset(); });

void adShowPanel::describe(ed::ClassBuilder<adShowPanel>& c) {
  c.field("myGold", &adShowPanel::myGold)
      .field("gotuPJ", &adShowPanel::gotuPJ)
      .field("lookVedio", &adShowPanel::lookVedio)
      .field("mask", &adShowPanel::mask)
      .field("close", &adShowPanel::close)
      .field("netWorkIsBad", &adShowPanel::netWorkIsBad)
      .field("lookVedioText", &adShowPanel::lookVedioText)
      .field("tiptext", &adShowPanel::tiptext)
      .field("pjText", &adShowPanel::pjText)
      .handler("Click", &adShowPanel::Click);
}
ED_REGISTER(adShowPanel, "");

void adShowPanel::start() {
  instance = this;
  PanelKit::popIn(this, PanelKit::child(this, node(), "root"));
  tx = PanelKit::text(this, node(), "root/info");
  PanelKit::setText(tiptext.get(), langChange::GetEachTipsText());
  // The dimmed area around the offers closes them too.
  for (ed::Node* button : {gotuPJ.get(), lookVedio.get(), close.get(), mask.get()}) PanelKit::bindByName(this, button, "Click");
  showGold();
  initPJFreeGold();
  PanelKit::setText(lookVedioText.get(), watchVideoText());
  // Readiness is read once here, for the notice only; Click() asks again at the moment of the tap.
  if (PanelKit::rewardVideoReady()) {
    // Hides the parent of the text, so whatever is grouped with the notice goes too.
    if (ed::Text* bad = netWorkIsBad.get()) PanelKit::setActive(bad->node()->parent(), false);
  } else {
    PanelKit::setText(netWorkIsBad.get(), notReadyText());
  }
}

void adShowPanel::showGold() {
  PanelKit::setText(myGold.get(), "X" + std::to_string(GameManager::GetInstance()->getGoldCount()));
}

// With the switch on, the rating state decides: already rated hides the button, not yet rated
// shows the free-coins line. With the switch off the state isn't read and the other text is used.
// Safe to call again, as Click() does after a rating.
void adShowPanel::initPJFreeGold() {
  if (homePanel::isOpen) {
    if (GameManager::GetPJState())
      PanelKit::setActive(PanelKit::child(this, node(), "root/Root/gotoPJ"), false);
    else
      PanelKit::setText(pjText.get(), langChange::GetFreeGoldPJText());
  } else {
    PanelKit::setText(pjText.get(), langChange::PJToGetCoins());
  }
}

// Two results only: Chinese and ChineseSimplified share one text, every other language gets
// English.
std::string adShowPanel::watchVideoText() {
  ed::SystemLanguage language = PanelKit::language();
  if (language == ed::SystemLanguage::Chinese || language == ed::SystemLanguage::ChineseSimplified) return "观看视频";
  return "Watch Video";
}

std::string adShowPanel::notReadyText() {
  switch (PanelKit::language()) {
    case ed::SystemLanguage::Chinese:
    case ed::SystemLanguage::ChineseSimplified: return "广告尚未准备好，请稍等片刻，然后再试一次";
    case ed::SystemLanguage::ChineseTraditional: return "廣告尚未準備好，請稍等片刻，然後再試一次";
    case ed::SystemLanguage::French: return "La publicité n'est pas prête, réessayez";
    case ed::SystemLanguage::German: return "Werbung ist nicht fertig, bitte versuche es erneut";
    case ed::SystemLanguage::Japanese: return "広告が準備されていません。もう一度お試しください";
    case ed::SystemLanguage::Korean: return "광고 준비가되지 않았습니다. 다시 시도하십시오.";
    default: return "Advertisement is not ready,please wait for a while and then try again.";
  }
}

void adShowPanel::Click(ed::Node* node) {
  if (!node || closing_) return;
  if (node == gotuPJ.get()) {
    // The rating line promises coins while the switch is on; they are paid here, once.
    GameManager::GetInstance()->goToPJ();
    addGoldByPJ();
    showGold();
    initPJFreeGold();
  } else if (node == mask.get() || node == close.get()) {
    closePanel();
  } else if (node == lookVedio.get()) {
    if (!PanelKit::rewardVideoReady()) return PanelKit::adNotReady();
    // The video can outlast the panel, so the callback holds a reference it can test instead of a
    // bare `this`. The coins are credited before that test and don't depend on the panel still
    // being there.
    ed::Ref<adShowPanel> self(this);
    PanelKit::showRewardVideo([self] {
      GameManager::GetInstance()->setGoldCount(kVideoCoins);
      if (adShowPanel* live = self.get()) live->closePanel();
    });
  }
}

void adShowPanel::addGoldByPJ() {
  // With the switch off, or the rating already recorded, this returns without touching the coins;
  // a second tap therefore credits nothing.
  if (!homePanel::isOpen || GameManager::GetPJState()) return;
  GameManager::SetPJState();
  GameManager::GetInstance()->setGoldCount(kRatingCoins);
}

void adShowPanel::closePanel() {
  // Click() has its own check, but the video callback comes here directly and may arrive when the
  // panel is already closing.
  if (closing_) return;
  closing_ = true;
  PanelKit::closeAndDestroy(this, PanelKit::child(this, node(), "root"));
}
