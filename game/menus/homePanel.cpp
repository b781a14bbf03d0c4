/*
 * Runs the home screen. start() brings up the managers, finds and binds the buttons, and launches
 * two routines, one for the game-info request and one for the music. Every button leads to
 * Click(), which compares node pointers and mostly opens a panel through openPanel(). Results that
 * arrive later come back through storeIsInitOk(), callbc() and the static `isOpen`, which other
 * panels read.
 */
#include "game/menus/homePanel.h"

#include <sstream>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/content/otherInfo.h"
#include "game/core/BuildSettings.h"
#include "game/core/GameConnections.h"
#include "game/core/GameInfoDataManager.h"
#include "game/core/GameManager.h"
#include "game/menus/PanelKit.h"
#include "game/monetization/GameInfoRequest.h"
#include "game/monetization/MoreGameManager.h"
#include "game/monetization/PurchaseManager.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"

ED_RESET_HOOK([] {
  homePanel::instance.reset();
  homePanel::isOpen = false;
});

void homePanel::describe(ed::ClassBuilder<homePanel>& c) {
  c.field("start_btn", &homePanel::start_btn)
      .field("removeAd_btn", &homePanel::removeAd_btn)
      .field("reBuy_btn", &homePanel::reBuy_btn)
      .field("MoreGame_btn", &homePanel::MoreGame_btn)
      .field("dianZan_btn", &homePanel::dianZan_btn)
      .field("root", &homePanel::root)
      .field("weiboBtn", &homePanel::weiboBtn)
      .field("facebookBtn", &homePanel::facebookBtn)
      .field("text1", &homePanel::text1)
      .handler("Click", &homePanel::Click)
      .handler("upDataGold", &homePanel::upDataGold)
      .handler("show", &homePanel::show)
      .handler("hied", &homePanel::hied)
      .handler("storeIsInitOk", &homePanel::storeIsInitOk)
      .handler("callbc", &homePanel::callbc)
      .handler("listMoreGames", &homePanel::listMoreGames)
      .handler("initInventory", &homePanel::initInventory);
}
ED_REGISTER(homePanel, "");

void homePanel::start() {
  instance = this;
  GameManager* game = GameManager::GetInstance();
  game->HideBanner();
  // Done at every start, so level 1 is open even after the preferences have been wiped by
  // restartPanel.
  GameManager::UnlockLevel(1);
  world().prefs().setInt("allTips1", 1);
  PanelManager::GetInstance();
  GameInfoDataManager::GetInstance();
  // Has to come before bindButtons(), which binds whatever the references hold at that moment.
  findNodes();
  bindButtons();
  startRoutine(UploadConfig());
  PurchaseManager::GetInstance();  // its creation starts the store's initialisation
  // If the store became ready before this home screen existed, that state is picked up here.
  if (GameManager::storeInitOk) storeIsInitOk();
  PanelKit::setText(text1.get(), PurchaseManager::restoreLabel());
  startRoutine(playMainMusic());
  upDataGold();
  // Its own row: text 17 is the no-network notice's "leave the game" button.
  if (ed::Node* about = about_btn.get()) PanelKit::setText(this, about, "Text", otherInfo::getInfo(26));
}

void homePanel::findNodes() {
  voice_btn = PanelKit::child(this, node(), "root/voice_btn");
  about_btn = PanelKit::child(this, node(), "root/about_btn");
  shop_Btn = PanelKit::child(this, node(), "root/Store_btn");
  // An alias, not a second node: both names refer to the about button.
  jieshao_btn = about_btn;
  addGold_btn = PanelKit::child(this, node(), "root/Gold/add");
  goldText = PanelKit::text(this, node(), "root/Gold/Text");
}

void homePanel::bindButtons() {
  // The about button is bound twice (as itself and as the introduction button); the second
  // binding replaces the first, so one tap is one Click.
  for (const ed::Ref<ed::Node>* button : {&start_btn, &removeAd_btn, &reBuy_btn, &MoreGame_btn, &dianZan_btn,
                                          &voice_btn, &shop_Btn, &jieshao_btn, &addGold_btn, &about_btn,
                                          &weiboBtn, &facebookBtn})
    PanelKit::bindByName(this, button->get(), "Click");
}

void homePanel::onDestroy() {
  // Reads `instance` directly and does nothing if there is no manager. A zero `moreGamesCall_`
  // means no handler was registered.
  if (MoreGameManager* games = MoreGameManager::instance.get(); games && moreGamesCall_) games->deleCall(moreGamesCall_);
}

// The sound comes before the null test, so a call without a node is still heard but does nothing
// else.
void homePanel::Click(ed::Node* node) {
  PanelKit::buttonSound();
  if (!node) return;
  GameManager* game = GameManager::GetInstance();
  if (node == start_btn.get()) {
    // Any value but 1 means the game isn't finished and the current level loads; 1 leads to the
    // offer to start over.
    if (game->GetIsPassOver() != 1)
      game->loadLevel(game->GetCurLevel());
    else
      openPanel("Prefabs/public/reStartGame");
  } else if (node == removeAd_btn.get()) {
    openPanel("Prefabs/public/RemoveADPanel");
  } else if (node == MoreGame_btn.get()) {
    game->moGame();
  } else if (node == dianZan_btn.get()) {
    game->goToPJ();
  } else if (node == reBuy_btn.get()) {
    game->showWaiting(GameManager::kPurchaseWaitSeconds);
    PurchaseManager::GetInstance()->Restore();
  } else if (node == voice_btn.get()) {
    openPanel("Prefabs/public/voicePanel");
  } else if (node == about_btn.get()) {
    openPanel("Prefabs/public/aboutPanel");
  } else if (node == shop_Btn.get() || node == addGold_btn.get()) {
    openPanel("Prefabs/public/shopPanel");
  } else if (node == facebookBtn.get()) {
    GameConnections::device().openURL(BuildSettings::storePage("facebook"));
  } else if (node == weiboBtn.get()) {
    GameConnections::device().openURL(BuildSettings::storePage("weibo"));
  }
}

// Panels are loaded under our own node, not under `root`, so hied() can hide the buttons without
// hiding a panel opened here.
void homePanel::openPanel(const std::string& path) { PanelManager::GetInstance()->LoadOther(path, node()); }

void homePanel::upDataGold() {
  PanelKit::setText(goldText.get(), std::to_string(GameManager::GetInstance()->getGoldCount()));
}

// show() and hied() switch only `root`; the component's node stays active, along with anything
// else placed under it.
void homePanel::show() { PanelKit::setActive(root.get(), true); }
void homePanel::hied() { PanelKit::setActive(root.get(), false); }

void homePanel::storeIsInitOk() {
  PanelKit::setActive(removeAd_btn.get(), true);
  // The restore button is switched on here on every platform but Android; the remove-ads button
  // has no such condition.
  if (GameConnections::device().platform() != ed::RuntimePlatform::Android) PanelKit::setActive(reBuy_btn.get(), true);
}

void homePanel::listMoreGames() {
  MoreGameManager* games = MoreGameManager::GetInstance();
  // One handler at a time: the manager calls every registered one whenever the list is ready.
  if (moreGamesCall_) games->deleCall(moreGamesCall_);
  ed::Ref<homePanel> self(this);
  // Keeps the returned id, so that the next request or onDestroy() can remove this handler.
  moreGamesCall_ = games->DownLoadConfig(this, [self](bool isOk) {
    if (homePanel* live = self.get()) live->callbc(isOk);
  });
}

// A failed download opens nothing and leaves the home screen as it is.
void homePanel::callbc(bool isOk) {
  if (isOk) openPanel("Prefabs/public/moreGamePanel");
}

// Hands the carried items to the inventory bar, one message per name. The list is split at commas
// and empty pieces are skipped: "key,,rope" sends "key" and then "rope". If no "uiManager"
// component is found, the names are read but nothing is sent.
void homePanel::initInventory() {
  std::string carried = GameInfoDataManager::GetInstance()->GetAllDontDestoryInventory();
  ed::Log::info(carried);
  std::stringstream names(carried);
  std::string name;
  ed::Component* bar = GameConnections::findComponent("uiManager");
  while (std::getline(names, name, ','))
    if (!name.empty() && bar) bar->node()->sendMessage("initAddItem", name);
}

ed::Routine homePanel::UploadConfig() {
  // The callback captures no panel and writes a static, so an answer that comes after this screen
  // has gone can still be stored.
  return GameInfoRequest::UploadConfig([](bool open) { isOpen = open; });
}

ed::Routine homePanel::playMainMusic() {
  // The music manager is looked up after the wait, not before it, and may be absent by then.
  co_await ed::WaitSeconds{1};
  if (audioManager* audio = audioManager::GetInstance()) audio->PlayMainMuisc("music/mainMusic");
}
