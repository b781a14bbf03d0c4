/*
 * Fills the store's widgets, shows the prices and turns a tap into a purchase call on the game
 * manager. GameManager::hintProduct() steers the first button: an empty product skips its price,
 * disables it and stops its tap. isClick lets one accepted tap through, because that tap also
 * closes the panel.
 */
#include "game/menus/storePanel.h"

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/langChange.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"

void storePanel::describe(ed::ClassBuilder<storePanel>& c) { c.handler("onClick", &storePanel::onClick); }
ED_REGISTER(storePanel, "");

void storePanel::start() {
  ed::Node* n = node();
  btn1 = PanelKit::child(this, n, "root/curLevel_btn");
  btn2 = PanelKit::child(this, n, "root/allLevel_btn");
  close_btn1 = PanelKit::child(this, n, "root/close");
  root = PanelKit::child(this, n, "root");
  btn_remove_ad = PanelKit::child(this, n, "root/btn_remove_ad");
  btn_coins = PanelKit::child(this, n, "root/btn_coins");
  priceText1 = PanelKit::text(this, n, "root/curLevel_btn/Text");
  priceText2 = PanelKit::text(this, n, "root/allLevel_btn/Text");
  priceText3 = PanelKit::text(this, n, "root/btn_remove_ad/Text");
  priceText4 = PanelKit::text(this, n, "root/btn_coins/Text");
  detil1 = PanelKit::text(this, n, "root/detil1");
  detil2 = PanelKit::text(this, n, "root/detil2");
  detil3 = PanelKit::text(this, n, "root/detil3");
  detil4 = PanelKit::text(this, n, "root/detil4");
  PanelKit::popIn(this, root.get());
  for (ed::Node* button : {btn1.get(), btn2.get(), btn_remove_ad.get(), btn_coins.get(), close_btn1.get()})
    PanelKit::bindByName(this, button, "onClick");
  // Prices are asked for only once the store has initialised; otherwise the labels keep the text
  // they had.
  if (GameManager::storeInitOk) showPrices();
  // Runs whether or not the store is ready, since a level without a hint pack does not depend on
  // prices.
  offerCurrentLevel();
  PanelKit::setText(detil1.get(), langChange::GetstoreDetil1());
  PanelKit::setText(detil2.get(), langChange::GetstoreDetil2());
  PanelKit::setText(detil3.get(), langChange::GetstoreDetil3());
  PanelKit::setText(detil4.get(), langChange::GetstoreDetil4());
}

void storePanel::showPrices() {
  const struct {
    ed::Ref<ed::Text>* label;
    std::string product;
  } prices[] = {{&priceText1, GameManager::hintProduct()},
                {&priceText2, "kiwa3_rond_alltips"},
                {&priceText3, "kiwa3_rond_ad"},
                {&priceText4, "kiwa3_rond_coins"}};
  int n = 1;
  for (const auto& p : prices) {
    if (p.product.empty()) continue;  // offerCurrentLevel labels it
    std::string price = PanelKit::price(p.product);
    PanelKit::setText(p.label->get(), price);
    // n counts the prices shown, not the table rows: when the hint product is empty, the price for
    // all levels is logged as price1.
    ed::Log::info("price" + std::to_string(n++) + ":" + price);
  }
}

// No pack sells the hints of this level (level 5, the first stage of level 1): the button says
// so and takes no tap, rather than starting a purchase that cannot succeed.
void storePanel::offerCurrentLevel() {
  if (!GameManager::hintProduct().empty()) return;
  if (ed::Node* button = btn1.get())
    if (auto* b = button->getComponent<ed::Button>()) b->setInteractable(false);  // drawn dimmed
  if (ed::Text* label = priceText1.get()) {
    label->text = langChange::GetNoHintPack();
    label->fontSize = 22;  // a few words where a price stands: a little smaller, still one line
  }
}

void storePanel::onClick(ed::Node* node) {
  if (isClick || !node) return;
  PanelKit::buttonSound();
  // Set before any purchase call, so a second tap finds it true and returns at the top.
  isClick = true;
  GameManager* game = GameManager::GetInstance();
  // A tap that still reaches the disabled button gives isClick back, so the panel stays open and
  // the other buttons keep working.
  if (node == btn1.get() && GameManager::hintProduct().empty()) {
    isClick = false;
    return;
  }
  if (node == btn1.get())
    game->buyHelp();
  else if (node == btn2.get())
    game->buyAllHelp();
  else if (node == btn_remove_ad.get())
    GameManager::BuyAD();
  else if (node == btn_coins.get())
    game->buyCoins();
  // The close button matches none of the purchase branches and comes straight here; a purchase tap
  // arrives after its call has returned.
  PanelKit::closeAndDestroy(this, root.get());
}
