/*
 * Builds the level select from saved progress and handles its taps in two groups: Click for the
 * doors and the way back, Click1 for the wipe buttons and the shop. Buttons are known by node
 * pointer, so the lookups in findNodes() come before everything else in start(). Wiping a level
 * above 1 goes through buyClearData() first, and the coin label is rewritten afterwards.
 */
#include "game/menus/LevelPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/core/GameInfoDataManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelContent.h"
#include "game/menus/PanelKit.h"
#include "game/menus/homePanel.h"
#include "game/services/PanelManager.h"

ED_RESET_HOOK([] { LevelPanel::instance.reset(); });

void LevelPanel::describe(ed::ClassBuilder<LevelPanel>& c) {
  c.handler("Click", &LevelPanel::Click)
      .handler("Click1", &LevelPanel::Click1)
      .handler("showReturn", &LevelPanel::showReturn)
      .handler("openmessageBox", &LevelPanel::openmessageBox);
}
ED_REGISTER(LevelPanel, "");

// Gives indexed access to the separately named members, returning the address so that findNodes()
// can assign through it. The index is not checked and must stay within 0 to 6.
ed::Ref<ed::Node>* LevelPanel::levelButton(int index) {
  ed::Ref<ed::Node>* buttons[kLevelButtons] = {&level_btn1, &level_btn2, &level_btn3, &level_btn4,
                                               &level_btn5, &level_btn6, &level_btn7};
  return buttons[index];
}

ed::Ref<ed::Node>* LevelPanel::clearButton(int index) {
  ed::Ref<ed::Node>* buttons[kClearButtons] = {&clearData_btn1, &clearData_btn2, &clearData_btn3,
                                               &clearData_btn4, &clearData_btn5, &clearData_btn6};
  return buttons[index];
}

// Nodes are found first, since binding, hiding and filling all read the stored references.
void LevelPanel::start() {
  instance = this;
  GameManager::GetInstance();
  findNodes();
  bindButtons();
  // Checks the door's level, not its number: the fifth door depends on the content of level 6.
  for (int i = 0; i < kLevelButtons; ++i)
    if (!LevelContent::hasContent(kLevelOfButton[i])) PanelKit::setActive(levelButton(i)->get(), false);
  // Levels count from 1 and buttons from 0, hence level - 1. Only finished levels have their
  // button switched on here.
  for (int level = 1; level <= kClearButtons; ++level)
    if (GameManager::GetPassLevel(level)) PanelKit::setActive(clearButton(level - 1)->get(), true);
  fillTexts();
  updataGold();
}

void LevelPanel::findNodes() {
  root = PanelKit::child(this, node(), "root");
  ed::Node* r = root.get();
  // The child nodes are named from 1, so index 0 finds "1".
  for (int i = 0; i < kLevelButtons; ++i) *levelButton(i) = PanelKit::child(this, r, std::to_string(i + 1));
  return_btn = PanelKit::child(this, r, "return");
  PanelKit::popIn(this, r);
  tidhi = PanelKit::text(this, r, "tishi");
  for (int i = 0; i < kClearButtons; ++i) *clearButton(i) = PanelKit::child(this, r, "ClearData/" + std::to_string(i + 1));
  addGold_btn = PanelKit::child(this, r, "gold/add");
  goldText = PanelKit::text(this, r, "gold/Text");
}

void LevelPanel::bindButtons() {
  PanelKit::bindByName(this, return_btn.get(), "Click");
  for (int i = 0; i < kLevelButtons; ++i) PanelKit::bindByName(this, levelButton(i)->get(), "Click", "ButtononClick");
  for (int i = 0; i < kClearButtons; ++i) PanelKit::bindTap(this, clearButton(i)->get(), &LevelPanel::Click1);
  PanelKit::bindTap(this, addGold_btn.get(), &LevelPanel::Click1);
}

void LevelPanel::fillTexts() {
  PanelKit::setText(tidhi.get(), otherInfo::getInfo(1));
  std::string replay = otherInfo::getInfo(5);
  // One text serves all six buttons; a button that was not found is skipped.
  for (int i = 0; i < kClearButtons; ++i)
    if (ed::Node* button = clearButton(i)->get()) PanelKit::setText(this, button, "Text", replay);
}

void LevelPanel::Click(ed::Node* node) {
  PanelKit::buttonSound();
  if (!node) return;
  if (node == return_btn.get()) {
    // Hidden before the closing animation, so it cannot be tapped a second time; showReturn()
    // brings it back.
    PanelKit::setActive(node, false);
    destory();
    return;
  }
  // Turns the door's index into its level through the table, so index 4 loads level 6.
  for (int i = 0; i < kLevelButtons; ++i)
    if (node == levelButton(i)->get()) return GameManager::GetInstance()->loadLevel(kLevelOfButton[i]);
}

// Level 1 is wiped without payment, the plus button opens the shop, and other buttons are matched
// against levels 2 to 6.
void LevelPanel::Click1(ed::Node* node) {
  PanelKit::buttonSound();
  if (!node) return;
  if (node == clearData_btn1.get()) {
    clearLevel(1, node);
  } else if (node == addGold_btn.get()) {
    PanelManager::GetInstance()->LoadOther("Prefabs/public/shopPanel", this->node());
  } else {
    for (int level = 2; level <= kClearButtons; ++level) {
      if (node != clearButton(level - 1)->get()) continue;
      // Payment comes before the wipe: if it fails, the saved progress stays and the shop opens
      // instead.
      if (!buyClearData()) {
        showBay();
        break;
      }
      clearLevel(level, node);
      break;
    }
  }
  // Runs after each of the branches, so the label shows the balance after a purchase.
  updataGold();
}

void LevelPanel::clearLevel(int level, ed::Node* button) {
  GameInfoDataManager::GetInstance()->deleLevelData(level);
  // The level has no saved progress left to wipe, so its button goes too.
  PanelKit::setActive(button, false);
}

// Returns false without changing anything when the balance is under the price. With 20 coins the
// purchase goes through and stores 0; with 19 it is refused.
bool LevelPanel::buyClearData() {
  GameManager* game = GameManager::GetInstance();
  int count = game->getGoldCount();
  if (count < kClearPrice) return false;
  // The lower balance is stored before addGold() is called.
  world().prefs().setInt("goldCount", count - kClearPrice);
  game->addGold();
  return true;
}

void LevelPanel::showBay() {
  PanelManager::GetInstance()->LoadOther("Prefabs/public/shopPanel", node());
  GameManager::GetInstance()->showTip(8);
}

void LevelPanel::updataGold() {
  PanelKit::setText(goldText.get(), std::to_string(GameManager::GetInstance()->getGoldCount()));
}

// Starts the closing animation and shows the home panel right away, if there is one, so it is
// already there while this one shrinks.
void LevelPanel::destory() {
  PanelKit::closeAndDestroy(this, root.get());
  if (homePanel* home = homePanel::instance.get()) home->show();
}

void LevelPanel::showReturn() { PanelKit::setActive(return_btn.get(), true); }

void LevelPanel::openmessageBox() { PanelManager::GetInstance()->LoadOther("Prefabs/public/messageBoxPanel", node()); }
