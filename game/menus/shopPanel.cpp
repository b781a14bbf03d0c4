/*
 * Looks up the shop's widgets at start and routes its four buttons through one handler, which
 * compares the tapped node with the references start() stored. The video, rating and store
 * branches do not touch closing_; the close button alone sets it and takes the panel down.
 */
#include "game/menus/shopPanel.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"
#include "game/menus/adShowPanel.h"

void shopPanel::describe(ed::ClassBuilder<shopPanel>& c) { c.handler("onClick", &shopPanel::onClick); }
ED_REGISTER(shopPanel, "");

void shopPanel::start() {
  ed::Node* n = node();
  btn1 = PanelKit::child(this, n, "root/gold_btn");
  btn2 = PanelKit::child(this, n, "root/meigui1");
  btn3 = PanelKit::child(this, n, "root/meigui999");
  close_btn1 = PanelKit::child(this, n, "root/close");
  root = PanelKit::child(this, n, "root");
  ed::Ref<ed::Node>* buttons[] = {&btn1, &btn2, &btn3};
  ed::Ref<ed::Text>* prices[] = {&priceText1, &priceText2, &priceText3};
  // Each price label is a child of its button, so a button that was not found leaves its label
  // reference unset.
  for (int i = 0; i < 3; ++i)
    if (ed::Node* button = buttons[i]->get()) *prices[i] = PanelKit::text(this, button, "Text");
  detil1 = PanelKit::text(this, n, "root/detil1");
  detil2 = PanelKit::text(this, n, "root/detil2");
  detil3 = PanelKit::text(this, n, "root/detil3");
  PanelKit::popIn(this, root.get());
  // The string must match the handler name registered in describe().
  for (ed::Node* button : {btn1.get(), btn2.get(), btn3.get(), close_btn1.get()}) PanelKit::bindByName(this, button, "onClick");
  for (auto* price : prices) PanelKit::setText(price->get(), "");
  PanelKit::setText(detil1.get(), otherInfo::getInfo(2));
  PanelKit::setText(detil2.get(), otherInfo::getInfo(3));
  PanelKit::setText(detil3.get(), otherInfo::getInfo(4));
}

void shopPanel::onClick(ed::Node* node) {
  // closing_ is not reset, so taps during the closing are dropped.
  if (!node || closing_) return;
  PanelKit::buttonSound();
  GameManager* game = GameManager::GetInstance();
  if (node == btn1.get()) {
    // Tested before the video is requested, so without one the tap ends in the notice.
    if (!PanelKit::rewardVideoReady()) return PanelKit::adNotReady();
    // The coins do not depend on the shop still being open when the video ends.
    PanelKit::showRewardVideo([] { GameManager::GetInstance()->setGoldCount(kVideoCoins); });
  } else if (node == btn2.get()) {
    game->goToPJ();
    adShowPanel::addGoldByPJ();
  } else if (node == btn3.get()) {
    game->showStore();
  } else if (node == close_btn1.get()) {
    closing_ = true;
    PanelKit::closeAndDestroy(this, root.get());
  }
}
