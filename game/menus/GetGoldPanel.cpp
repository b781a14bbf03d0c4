/*
 * Shows the current coin gain and plays the pop-in and the closing shrink on one set of pieces.
 * Enabling the node starts a showing, update follows the number, and a tap on the get button
 * shrinks the pieces and then disables the node. The closing_ flag separates a live showing from
 * one on its way out.
 */
#include "game/menus/GetGoldPanel.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"

namespace {

struct Label {
  const char* chinese;
  const char* japanese;
  const char* other;
};
constexpr Label kTitle = {"获得金币", "金貨を獲得する", "Get COINS"};
constexpr Label kGet = {"领取", "受けいれる", "Get"};
constexpr Label kGetDouble = {"双倍领取", "ダブル受給", "Get Double"};

std::string pick(const Label& label) {
  if (PanelKit::isChinese()) return label.chinese;
  if (PanelKit::language() == ed::SystemLanguage::Japanese) return label.japanese;
  return label.other;
}

const char* const kInner = "GetGoldPanel";

}  // namespace

void GetGoldPanel::describe(ed::ClassBuilder<GetGoldPanel>& c) { c.handler("Click", &GetGoldPanel::Click); }
ED_REGISTER(GetGoldPanel, "");

// Takes the references that content() and showCount() rely on, so it has to run before the first
// onEnable. Just the get button is bound to Click.
void GetGoldPanel::awake() {
  ed::Node* n = node();
  btn_GetGold = PanelKit::child(this, n, "Get");
  btn_GetDoubleGold = PanelKit::child(this, n, "GetDouble");
  text_Count = PanelKit::text(this, n, "count");
  text_title = PanelKit::text(this, n, "title");
  text_getDouble = PanelKit::text(this, n, "GetDouble/text");
  text_get = PanelKit::text(this, n, "Get/text");
  PanelKit::bindTap(this, btn_GetGold.get(), &GetGoldPanel::Click);
}

void GetGoldPanel::start() {
  PanelKit::setText(text_title.get(), pick(kTitle));
  PanelKit::setText(text_get.get(), pick(kGet));
  PanelKit::setText(text_getDouble.get(), pick(kGetDouble));
  // The double button gets its text but stays hidden.
  PanelKit::setActive(btn_GetDoubleGold.get(), false);
}

const PanelPieces& GetGoldPanel::content() {
  // Built once and then reused: measuring again in the middle of an animation would take shrunken
  // sizes for the full ones.
  if (!content_.empty()) return content_;
  std::vector<ed::Node*> parts{node()->find(kInner), btn_GetGold.get(), btn_GetDoubleGold.get()};
  // The two button labels are left out because they sit under their buttons and move with them;
  // listing them would scale them twice.
  for (const ed::Ref<ed::Text>* label : {&text_Count, &text_title})
    if (ed::Text* t = label->get()) parts.push_back(t->node());
  content_ = PanelPieces(parts);
  return content_;
}

void GetGoldPanel::onEnable() {
  // The last closing left this set; without the reset, taps and number updates would stay ignored.
  closing_ = false;
  showCount();
  ed::Node* inner = node()->find(kInner);
  if (!inner) return;
  ed::TweenManager& tweens = world().tweens();
  // Stops a tween still running on the inner node, so that two do not scale the same pieces.
  tweens.killAll(inner);
  const PanelPieces& parts = content();
  // Hides the pieces at once, before the tween's first step. The lambda below captures its own
  // copy of them.
  parts.scale(0);
  tweens.custom(inner, PanelKit::kPopSeconds, [parts](float t) { parts.scale(t); })
      .setEase(ed::Ease::OutBack)
      .setOwner(this);
}

void GetGoldPanel::showCount() {
  // Remembers the number on screen, which update() compares with the manager's.
  shownCount_ = GameManager::GetInstance()->GetCurrentAddGold();
  PanelKit::setText(text_Count.get(), "+" + std::to_string(shownCount_));
}

void GetGoldPanel::update() {
  // Shown again while still on screen (a second gain): no new enable, so follow the number.
  if (!closing_ && GameManager::GetInstance()->GetCurrentAddGold() != shownCount_) showCount();
}

void GetGoldPanel::Click(ed::Node* node) {
  if (!node || node != btn_GetGold.get() || closing_) return;
  ed::Node* inner = this->node()->find(kInner);
  // With no inner node there is nothing to animate, so the panel is hidden at once.
  if (!inner) return this->node()->setActive(false);
  closing_ = true;
  ed::TweenManager& tweens = world().tweens();
  tweens.killAll(inner);
  const PanelPieces& parts = content();
  ed::Ref<ed::Node> panel(this->node());
  // Scale runs from 1 to 0 as t goes from 0 to 1; the panel node is disabled on completion, so the
  // shrink stays visible.
  tweens.custom(inner, PanelKit::kCloseSeconds, [parts](float t) { parts.scale(1 - t); })
      .setEase(ed::Ease::InBack)
      .setOwner(this)
      .onComplete([panel] {
        if (ed::Node* live = panel.get()) live->setActive(false);
      });
}
