/*
 * Runs the remove-ads offer: start fills the title and price and binds both buttons to Click.
 * Either button sets closing_ and shrinks the offer; the purchase starts only when the shrink has
 * ended, followed by the destroy.
 */
#include "game/menus/RemoveADPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/content/langChange.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"
#include "game/menus/PanelPieces.h"

void RemoveADPanel::describe(ed::ClassBuilder<RemoveADPanel>& c) { c.handler("Click", &RemoveADPanel::Click); }
ED_REGISTER(RemoveADPanel, "");

void RemoveADPanel::start() {
  btn_buy = PanelKit::child(this, node(), "Buy");
  btn_close = PanelKit::child(this, node(), "btn_close");
  text_title = PanelKit::text(this, node(), "title");
  text_buy = PanelKit::text(this, node(), "Buy/text");
  PanelKit::bindTap(this, btn_buy.get(), &RemoveADPanel::Click);
  PanelKit::bindTap(this, btn_close.get(), &RemoveADPanel::Click);
  PanelKit::setText(text_title.get(), langChange::GetstoreDetil3());
  // The label is left blank while the store is not ready, and it is not filled in later by this
  // panel.
  PanelKit::setText(text_buy.get(), GameManager::storeInitOk ? PanelKit::price("kiwa3_rond_ad") : "");
}

void RemoveADPanel::Click(ed::Node* node) {
  // The panel stays alive through the shrink, so this flag keeps a second tap from starting
  // another purchase.
  if (!node || closing_) return;
  ed::Ref<ed::Node> panel(this->node());
  auto destroyPanel = [panel] {
    // The lambda captures a Ref and asks for the current world, so it does not depend on this
    // component still existing.
    if (ed::Node* live = panel.get()) ed::World::current().destroy(live);
  };
  if (node == btn_buy.get()) {
    closing_ = true;
    // The offer goes once the purchase starts: left alive at scale 0 it would keep covering the
    // screen.
    shrink([destroyPanel] {
      GameManager::BuyAD();
      destroyPanel();
    });
  } else if (node == btn_close.get()) {
    closing_ = true;
    shrink(destroyPanel);
  }
}

void RemoveADPanel::shrink(std::function<void()> atEnd) {
  ed::Node* inner = node()->find("GetGoldPanel");
  // With no inner frame there is nothing to animate, and the purchase or the destroy happens at
  // once.
  if (!inner) return atEnd();
  // Positions are recorded here, at the start of the shrink, and the tween keeps its own copy of
  // the pieces. Missing nodes go in as null and are left out.
  PanelPieces parts({inner, btn_buy.get(), btn_close.get(), text_title ? text_title->node() : nullptr});
  world().tweens().killAll(inner);
  world()
      .tweens()
      .custom(inner, PanelKit::kCloseSeconds, [parts](float t) { parts.scale(1 - t); })
      .setEase(ed::Ease::InBack)
      .setOwner(this)
      .onComplete(std::move(atEnd));
}
