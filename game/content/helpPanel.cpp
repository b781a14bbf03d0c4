/*
 * Runs the paged hint view: start() picks the hint set and its page count and draws page 1, and
 * Click() then moves through the pages. A step forward goes through showPage(), which checks for a
 * picture, then for an unlocked page or a purchase, and draws with initPage() after that. A step
 * back calls initPage() directly, as those pages were already passed. The cur_level member is a
 * hint set number and can differ from GameManager::cur_level.
 */
#include "game/content/helpPanel.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/readTipData.h"
#include "game/core/GameConnections.h"
#include "game/core/GameManager.h"
#include "game/core/LevelContent.h"
#include "game/services/EventInterface.h"
#include "game/services/audioManager.h"

void helpPanel::describe(ed::ClassBuilder<helpPanel>& c) {
  c.field("item1", &helpPanel::item1)
      .field("return_btn", &helpPanel::return_btn)
      .field("lastBtn", &helpPanel::lastBtn)
      .field("next_btn", &helpPanel::next_btn)
      .field("jdRoot", &helpPanel::jdRoot)
      .field("root", &helpPanel::root)
      .field("cur_page", &helpPanel::cur_page)
      .field("cur_level", &helpPanel::cur_level)
      .field("maxPag", &helpPanel::maxPag)
      .field("timerId", &helpPanel::timerId)
      .handler("Click", &helpPanel::Click);
}
ED_REGISTER(helpPanel, "");
ED_RESET_HOOK([] { helpPanel::instance = nullptr; });

void helpPanel::start() {
  GameManager::GetInstance()->ShowBanner();
  instance = this;
  cur_page = 1;
  if (ed::Node* body = root.get()) world().tweens().scale(body, 1, 0.4f).setEase(ed::Ease::OutBack);
  if (ed::Node* info = node()->find("root/infoText")) pageInfoText = info->getComponent<ed::Text>();
  for (ed::Node* button : {return_btn.get(), lastBtn.get(), next_btn.get()})
    if (button) EventInterface::AddOnEvent(button, node(), "Click", "onClick");
  // Has to come before initPage(), because it sets the cur_level passed there and the maxPag that
  // the counter prints.
  chooseHintSet();
  initPage(cur_level, 1);
}

// Level 1 has a hint set per step.
void helpPanel::chooseHintSet() {
  int level = GameManager::cur_level;
  cur_level = level;
  if (level == 1) {
    // Steps 2 and 3 switch to sets 9 and 10, with 2 pages each; any other step keeps set 1 and its
    // 5 pages.
    int step = GameManager::GetLevel1Step();
    if (step == 2) cur_level = 9;
    else if (step == 3) cur_level = 10;
  }
  maxPag = pageCount(cur_level, maxPag);
}

int helpPanel::pageCount(int hintSet, int templatePages) {
  switch (hintSet) {
    case 1: return 5;
    case 2: return 7;
    case 3: return 8;
    case 4: return 8;
    case 6: return 8;
    case 7: return 6;
    case 8: return 10;
    case 9: return 2;
    case 10: return 2;
    default: return templatePages;
  }
}

// Draws without asking whether the page is paid for; that check belongs to showPage(). For set 9,
// initPage(9, 2) writes "2/2" to the counter and loads "help/9/2".
void helpPanel::initPage(int level, int page) {
  ed::Node* counter = jdRoot ? jdRoot->child(0) : nullptr;
  if (ed::Text* label = counter ? counter->getComponent<ed::Text>() : nullptr)
    label->text = std::to_string(page) + "/" + std::to_string(maxPag);
  std::string picture = "help/" + std::to_string(level) + "/" + std::to_string(page);
  if (!ed::Resources::exists(picture, ed::ResourceKind::Picture)) {
    ed::Log::warning("没有找到资源");
    return;
  }
  if (ed::Node* pictureNode = item1.get()) {
    if (ed::Image* image = pictureNode->getComponent<ed::Image>()) image->setSprite(picture);
    pictureNode->setActive(true);
  }
  if (ed::Text* text = pageInfoText.get()) text->text = readTipData::getInfo(level, page);
}

// One yes from the game manager is enough, whether it comes from the question without arguments,
// the one about this page or the one about the set.
bool helpPanel::unlocked(int page) {
  GameManager* gm = GameManager::GetInstance();
  return gm->GetAllTip_allGame() || gm->GetLevelTips(cur_level, page) || gm->GetAllTips(cur_level);
}

// The result tells Click() whether cur_page may advance; on false the player stays on the current
// page.
bool helpPanel::showPage(int page) {
  if (!LevelContent::hasHintPage(cur_level, page)) {
    // Never charged for: a page without its picture would be a blank sold as a hint.
    ed::Log::warning("hint page " + std::to_string(page) + " of set " + std::to_string(cur_level) + " has no picture");
    return false;
  }
  // The order matters: || skips buyPage() for an unlocked page, so a page that is already open
  // costs nothing.
  if (unlocked(page) || buyPage(page)) {
    initPage(cur_level, page);
    return true;
  }
  GameManager::GetInstance()->showStore();
  return false;
}

// With 12 coins, buying page 2 of set 9 stores 7 under "goldCount" and 1 under "Tips2_9". With 4
// coins it returns false before anything is changed. Note that addGold() is handed the remaining
// total, here 7, and not the difference.
bool helpPanel::buyPage(int page) {
  GameManager* gm = GameManager::GetInstance();
  int coins = gm->getGoldCount();
  if (coins < kPagePrice) return false;
  world().prefs().setInt("goldCount", coins - kPagePrice);
  gm->addGold(coins - kPagePrice);
  world().prefs().setInt("Tips" + std::to_string(page) + "_" + std::to_string(cur_level), 1);
  return true;
}

void helpPanel::Click(ed::Node* go) {
  if (!go) return;
  if (audioManager* audio = audioManager::GetInstance()) audio->PlaySoundEffect("music/btnCommon");
  if (go == return_btn.get()) {
    if (ed::Node* pictureNode = item1.get()) pictureNode->setActive(false);
    world().destroy(node());
  } else if (go == lastBtn.get()) {
    cur_page -= 1;
    // Stepping back means there is a page ahead again, so the button that the last page hid has to
    // return.
    if (ed::Node* next = next_btn.get()) next->setActive(true);
    if (cur_page > 1) {
      initPage(cur_level, cur_page);
    } else {
      // Clamps to the first page and hides the back button, which reappears after the next
      // successful step forward.
      cur_page = 1;
      initPage(cur_level, 1);
      go->setActive(false);
    }
  } else if (go == next_btn.get()) {
    // The page number moves after showPage() agrees, so a refused purchase leaves the counter and
    // cur_page in step.
    if (showPage(cur_page + 1)) {
      cur_page += 1;
      if (ed::Node* last = lastBtn.get()) last->setActive(true);
    }
    // With maxPag 5, arriving at page 5 hides the next button, so no page beyond the set is asked
    // for.
    if (cur_page >= maxPag) {
      cur_page = maxPag;
      go->setActive(false);
    }
  }
}

// Hidden or removed: the banner goes, and an interstitial may follow the hints.
void helpPanel::onDisable() {
  if (GameManager* gm = GameManager::instance.get()) gm->HideBanner();
  ed::Log::info("QX:1.提示页面关闭的时候弹出插页");
  GameConnections::showInterstitial();
}
