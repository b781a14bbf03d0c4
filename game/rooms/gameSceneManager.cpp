/*
 * Runs a game scene: opens panels, keeps the list of held items, and times the music, the adverts
 * and the hint reminder. Each showPanel() call feeds the advert count and the reminder before
 * PanelManager loads the panel. Item changes update itemList and are passed on to uiManager, while
 * seleOBJ holds the selected node. start() sets up the timers and the pointer listener;
 * onDestroy() removes the listener and ends the first-visit state.
 */
#include "game/rooms/gameSceneManager.h"

#include <algorithm>
#include <any>

#include "engine/core/ClassBuilder.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/PicturesAhead.h"
#include "engine/resources/TemplatePictures.h"
#include "game/core/GameManager.h"
#include "game/core/LogManager.h"
#include "game/core/SettingManager.h"
#include "game/monetization/ADManager.h"
#include "game/monetization/AdvertisementManagerQOB.h"
#include "game/rooms/scenePanel_common.h"
#include "game/rooms/uiManager.h"
#include "game/services/PanelManager.h"
#include "game/services/audioManager.h"
#include "game/services/timerManager.h"

using ed::Log;
using ed::Node;

// Both members are static and would otherwise carry over; a cool-down cut short would leave
// canShowTiptip false with no timer to restore it.
ED_RESET_HOOK([] {
  gameSceneManager::instance = nullptr;
  gameSceneManager::canShowTiptip = true;
});

namespace {
constexpr float kMusicDelay = 1;

void play(const std::string& sound) {
  if (auto* audio = audioManager::GetInstance()) audio->PlaySoundEffect(sound);
}
}  // namespace

void gameSceneManager::describe(ed::ClassBuilder<gameSceneManager>& c) {
  // The handler names are looked up as text: invoke("timer", ...) below relies on "timer" being
  // spelled the same here.
  c.field("showAdCount", &gameSceneManager::showAdCount)
      .field("showAdTime", &gameSceneManager::showAdTime)
      .field("mainMusic", &gameSceneManager::mainMusic).resource("sound")
      .handler("timer", &gameSceneManager::timer)
      .handler("ClearselectItem", &gameSceneManager::ClearselectItem)
      .handler("onMagnifierClick", &gameSceneManager::onMagnifierClick);
}
ED_REGISTER(gameSceneManager, "");

// ---- the scene

void gameSceneManager::awake() { instance = this; }

void gameSceneManager::start() {
  startRoutine(playMusicAfterASecond());
  // The home screen gets no first panel, entry advert or banner, but music, advert timer and
  // pointer listener start there too. The first-visit flag is cleared in onDestroy(), so the whole
  // first visit passes without the entry advert.
  if (GameManager::cur_level != GameManager::kHomeMarker) {
    PanelManager::GetInstance()->Load(panelPath(), "scene1", true);
    if (!IsFirstInGameScene()) showRewardVideoAtEntry();
    // The home screen holds the game manager's banner lock; a level is where the banner shows.
    if (GameManager* gm = GameManager::GetInstance()) gm->ShowBanner();
  }
  invoke("timer", float(showAdTime));
  watchIdlePointer();
}

// While a view is looked at, the pictures of those it leads to are decoded, so opening one does
// not wait for them: asked again whenever another view comes on screen, opened or returned to,
// and when the items in the bar change, since selecting some opens a reading panel over any view.
void gameSceneManager::update() {
  PanelManager* panels = PanelManager::instance.get();
  if (GameManager::cur_level == GameManager::kHomeMarker || !panels) return;
  std::vector<std::string> shown;  // top down
  Node* top = nullptr;
  // Walks from the newest view down and skips those about to be destroyed, so a closing view is
  // not taken for the top one. With "scene1" opened first and "box" over it, shown is {"box",
  // "scene1"}.
  for (auto it = panels->panelList.rbegin(); it != panels->panelList.rend(); ++it)
    if (Node* view = it->get(); view && !view->destroyPending()) {
      if (!top) top = view;
      shown.push_back(view->name());
    }
  // The remembered view and item list keep this per-frame method cheap: the pictures are worked
  // out again only when one of the two differs.
  if (!top || (top == aheadFrom_.get() && itemList == aheadItems_)) return;
  aheadFrom_ = top;
  aheadItems_ = itemList;
  auto* ahead = world().service<ed::PicturesAhead>();
  if (!ahead) return;
  auto* scene = top->getComponent<scenePanel_common>();
  ahead->decodeAhead(ed::TemplatePictures::reachable(
      panelPath(), {shown, scene ? scene->targets() : std::vector<std::string>{}, kLevelPopups,
                         uiManager::eventPanelsOf(itemList)}));
}

ed::Routine gameSceneManager::playMusicAfterASecond() {
  co_await ed::WaitSeconds{kMusicDelay};
  if (auto* audio = audioManager::GetInstance()) audio->PlayMainMuisc(mainMusic);
}

void gameSceneManager::onDisable() { LogManager::Instance().Log("gameSceneManager:OnDisable"); }

void gameSceneManager::onDestroy() {
  // The listener is removed before this object is gone, and only then is the first visit recorded
  // as over.
  LogManager::Instance().Log("gameSceneManager:OnDestroy");
  stopWatchingIdlePointer();
  if (IsFirstInGameScene()) SetIsFirstInGameScene();
}

// A missing value reads as 1, so a fresh install counts as the first visit until 0 is written.
bool gameSceneManager::IsFirstInGameScene() { return world().prefs().getInt(kFirstInGameSceneKey, 1) == 1; }
void gameSceneManager::SetIsFirstInGameScene() { world().prefs().setInt(kFirstInGameSceneKey, 0); }

// ---- panels

std::string gameSceneManager::panelPath() { return "game" + std::to_string(GameManager::cur_level) + "/scene/"; }

Node* gameSceneManager::showPanel(const std::string& panelName, bool heidLastPanel) {
  Log::info("scene/" + panelName);
  countOpeningForAdverts();
  scheduleHintReminder();
  return PanelManager::GetInstance()->Load(panelPath(), panelName, heidLastPanel);
}

void gameSceneManager::lastPanel(bool dele) { PanelManager::GetInstance()->lastPanel(dele); }
void gameSceneManager::heidPanel(bool dele) { PanelManager::GetInstance()->heidPanel(dele); }

void gameSceneManager::countOpeningForAdverts() {
  ++nowCount;
  // An advert is due when the count reaches showAdCount or the timer has set canShowAd. With
  // showAdCount 5 and the timer still running, openings 1 to 4 return here and the fifth goes on;
  // once the timer has fired, the next opening does, whatever the count.
  if (nowCount != showAdCount && !canShowAd) return;
  showInterstitial();
  canShowAd = false;
  nowCount = 0;
  // The pending "timer" call must go before a new one is set, or the old one would raise canShowAd
  // too early.
  cancelInvoke();
  invoke("timer", float(showAdTime));
}

void gameSceneManager::timer() { canShowAd = true; }

// ---- the hint reminder

void gameSceneManager::scheduleHintReminder() {
  if (!canShowTiptip) return;
  SettingManager* settings = SettingManager::Instance();
  TiptipSettingSCOB* reminder = settings ? settings->提示查看提示配置.get() : nullptr;
  if (!reminder) {
    Log::warning("没有提醒设置，不提醒");
    return;
  }
  // Every opening adds a timer and overwrites timerId; the older timers are left to run out. If
  // panels give ids 7 and then 8, the callback for 7 finds a different timerId and returns, so the
  // wait in effect starts over with each opening.
  timerId = timerManager::GetInstance()->addTimer(this, float(reminder->提醒玩家查看提示场景停留时间_秒),
                                                  [this](int id, const std::any&) { onHintReminderDue(id); });
}

void gameSceneManager::onHintReminderDue(int id) {
  if (id != timerId) return;  // a panel was opened since
  if (auto* ui = uiManager::instance.get()) ui->ShowTiptip();
  // Blocks new reminders until the cool-down below ends. Without settings the interval is 0.
  canShowTiptip = false;
  SettingManager* settings = SettingManager::Instance();
  TiptipSettingSCOB* reminder = settings ? settings->提示查看提示配置.get() : nullptr;
  float interval = reminder ? float(reminder->提醒间隔时间_秒) : 0;
  // Not tied to this scene: the cool-down must end even when the player leaves the level first.
  timerManager::GetInstance()->addTimer(interval, [](int, const std::any&) {
    canShowTiptip = true;
    LogManager::Instance().Log("恢复显示tiptip");
  });
}

// ---- items

void gameSceneManager::getItem(Node* item, const std::string& itemName, bool dontDestoryItemByLoad) {
  // This form leaves itemList alone and hands the whole pick-up to uiManager; the two forms taking
  // a name first add to the list themselves.
  uiManager* ui = uiManager::instance.get();
  if (!ui) {
    Log::info("请初始化uiManager！");
    return;
  }
  ui->GetItem(item, itemName, dontDestoryItemByLoad);
}

void gameSceneManager::getItem(const std::string& name) {
  play("music/getItem");
  getItem(name, true);
}

void gameSceneManager::getItem(const std::string& name, bool) {
  itemList.push_back(name);
  if (auto* ui = uiManager::instance.get()) ui->addItem(name);
}

void gameSceneManager::useItem(const std::string& name, bool voide) {
  if (voide) play("music/useItem");
  // The selection is dropped before the slot goes, so seleOBJ does not point at an item that has
  // been used up.
  seleOBJ = nullptr;
  removeFirst(name);
  if (auto* ui = uiManager::instance.get()) ui->deleItem(name);
}

void gameSceneManager::removeFirst(const std::string& name) {
  // Erases one entry at most: with {"key", "key"} one "key" stays. A name not in the list changes
  // nothing.
  auto it = std::find(itemList.begin(), itemList.end(), name);
  if (it != itemList.end()) itemList.erase(it);
}

void gameSceneManager::ClearselectItem(Node* ignored) {
  if (auto* ui = uiManager::instance.get()) ui->clearSeleObj(ignored);
  seleOBJ = nullptr;
}

void gameSceneManager::onMagnifierClick() {
  if (seleOBJ) lookItem();
}

void gameSceneManager::lookItem() {
  // An item panel that still exists is reused, so it counts as no further opening for adverts or
  // the reminder. The message carries the selected node's name, which OverlayKit::fillSlot() sets
  // to the item name.
  if (!itemShowPanel) itemShowPanel = showPanel("itemShow", true);
  Node* panel = itemShowPanel.get();
  Node* selected = seleOBJ.get();
  if (panel && selected) panel->sendMessage("showItem", selected->name());
}

void gameSceneManager::composeItem(const std::string& item1, const std::string& item2, const std::string& finallyItem) {
  // For {"a", "b"} composed into "c" the list goes to {"a", "b", "c"} and ends as {"c"}. The bar
  // is refreshed once, after all three changes, so it does not show a step in between.
  itemList.push_back(finallyItem);
  removeFirst(item1);
  removeFirst(item2);
  if (auto* ui = uiManager::instance.get()) ui->updataItemList();
}

// ---- the idle advert

void gameSceneManager::restartIdleTimer() {
  if (!Ads::ADManager::Instance) return;  // no ad flow in this run: nothing to time
  auto* timers = timerManager::GetInstance();
  // -1 means no countdown was started yet. Cancelling the previous one keeps a single countdown
  // running, measured from the latest press.
  if (downMouseID != -1) timers->cancelTimer(downMouseID);
  downMouseID = timers->addTimer(this, float(idleAdvertSeconds()), [this](int, const std::any&) {
    LogManager::Instance().Log("real show inter");
    showIdleInterstitial();
  });
}

void gameSceneManager::watchIdlePointer() {
  auto* events = world().service<ed::EventSystem>();
  if (!events) return;
  // The listener holds a Ref instead of this, so a press arriving after this object is gone does
  // nothing. The first idle countdown begins with the first press, not with the scene.
  ed::Ref<gameSceneManager> self(this);
  pointerWatch_ = events->addPrimaryDownListener([self](const ed::PointerEvent&) {
    if (auto* live = self.get()) live->restartIdleTimer();
  });
}

void gameSceneManager::stopWatchingIdlePointer() {
  auto* events = world().service<ed::EventSystem>();
  // 0 stands for no listener, so calling this twice, or without a listener ever added, does no
  // harm.
  if (events && pointerWatch_ != 0) events->removePrimaryDownListener(pointerWatch_);
  pointerWatch_ = 0;
}

// ---- the ad flow manager and the ad network adapter

void gameSceneManager::showInterstitial() {
  // Without an ad manager nothing is shown, yet countOpeningForAdverts() still starts its count
  // and timer over.
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance) ads->ShowInterstitial();
}

void gameSceneManager::showRewardVideoAtEntry() {
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance) ads->ShowRewardVideo();
}

void gameSceneManager::showIdleInterstitial() { Ads::AdvertisementManagerQOB::ShowInterstitialOutsideThePipeline(); }

int gameSceneManager::idleAdvertSeconds() const {
  Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance;
  return ads ? ads->_st.AutoShowIntervalPlayerNoTouch() : 0;
}
