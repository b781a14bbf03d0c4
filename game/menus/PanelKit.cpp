/*
 * Gives the panels null-tolerant helpers, so a template that lacks a node costs a log line or a
 * skipped step rather than a crash. Lookups return null on a miss, and the setters, binders and
 * tweens here accept that null. Closing has a fixed order: stop old motion, shrink, run the
 * caller's last step, destroy the node. Adverts and prices are asked of their managers only after
 * checking that these are available.
 */
#include "game/menus/PanelKit.h"

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/CountryKey.h"
#include "game/core/GameManager.h"
#include "game/monetization/ADManager.h"
#include "game/monetization/AdvertisementManagerQOB.h"
#include "game/monetization/PurchaseManager.h"
#include "game/services/EventInterface.h"
#include "game/services/audioManager.h"

ed::Node* PanelKit::child(const ed::Component* owner, ed::Node* from, std::string_view path) {
  // A null FROM counts as a missing node and is logged the same way, so lookups can be chained
  // without checks.
  ed::Node* node = from ? from->find(path) : nullptr;
  if (!node) ed::Log::warning(owner->typeName() + ": no node \"" + std::string(path) + "\" in its panel");
  return node;
}

ed::Text* PanelKit::text(const ed::Component* owner, ed::Node* from, std::string_view path) {
  ed::Node* node = child(owner, from, path);
  if (!node) return nullptr;
  auto* label = node->getComponent<ed::Text>();
  if (!label) ed::Log::warning(owner->typeName() + ": node \"" + std::string(path) + "\" has no text label");
  return label;
}

void PanelKit::setText(ed::Text* label, const std::string& text) {
  if (label) label->text = text;
}

void PanelKit::setText(const ed::Component* owner, ed::Node* from, std::string_view path, const std::string& text) {
  setText(PanelKit::text(owner, from, path), text);
}

void PanelKit::setActive(ed::Node* node, bool active) {
  if (node) node->setActive(active);
}

void PanelKit::setInteractable(ed::Node* node, bool on) {
  if (!node) return;
  if (auto* button = node->getComponent<ed::Button>())
    button->setInteractable(on);
  else
    ed::Log::warning("no button on " + node->path());
}

void PanelKit::bindByName(ed::Component* owner, ed::Node* go, const std::string& handler, const std::string& nType) {
  if (go) EventInterface::AddOnEvent(go, owner->node(), handler, nType);
}

void PanelKit::popIn(ed::Component* owner, ed::Node* root, float seconds) {
  if (!root) return;
  // OutBack overshoots full size a little before it settles at 1.
  owner->world().tweens().scale(root, 1.0f, seconds).setEase(ed::Ease::OutBack).setOwner(owner);
}

void PanelKit::closeAndDestroy(ed::Component* owner, ed::Node* root, float seconds, std::function<void()> atEnd) {
  ed::World& world = owner->world();
  // The panel may be destroyed by other means during the shrink, so the closing step holds a Ref
  // and checks it instead of keeping a raw pointer.
  ed::Ref<ed::Node> panel(owner->node());
  auto finish = [&world, panel, atEnd = std::move(atEnd)] {
    // The caller's step runs before the destroy, while the panel's own members can still be read.
    if (atEnd) atEnd();
    if (ed::Node* live = panel.get()) world.destroy(live);
  };
  // Without a root this runs synchronously: atEnd has already been called when closeAndDestroy
  // returns.
  if (!root) return finish();
  // A pop-in still running would write the same scale as the shrink, so it has to stop first.
  world.tweens().killAll(root);
  world.tweens().scale(root, 0.0f, seconds).setEase(ed::Ease::InBack).setOwner(owner).onKill(finish);
}

void PanelKit::buttonSound() {
  if (audioManager* audio = audioManager::GetInstance()) audio->PlaySoundEffect(kButtonSound);
}

ed::SystemLanguage PanelKit::language() { return CountryKey::systemLanguage(); }

bool PanelKit::isChinese() { return CountryKey::isChinese(language()); }

// ---- rewarded videos, through the ad flow manager (none in a world without adverts)

bool PanelKit::rewardVideoReady() {
  // A missing manager reads as "not ready", so callers need no separate test for it.
  Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance;
  return ads && ads->RewardVideoReady();
}

void PanelKit::showRewardVideo(std::function<void()> onReward) {
  // Without a manager ON_REWARD is dropped and never called.
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
    ads->ShowRewardVideo(std::move(onReward));
  else
    ed::Log::warning("no ad flow manager: no rewarded video");
}

void PanelKit::adNotReady() {
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance) ads->ADNotReady();
}
std::string PanelKit::price(const std::string& productId) {
  // The store flag is tested first, so PurchaseManager is not asked for a price before the store
  // is ready.
  if (!GameManager::storeInitOk) return {};
  return PurchaseManager::GetInstance()->GetPrice(productId);
}
