#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/ui/Text.h"
#include "game/core/BuildSettings.h"
#include "game/core/GameConnections.h"
#include "game/core/LevelContent.h"

namespace {

ed::Preferences& prefs() { return ed::World::current().prefs(); }
std::string num(int n) { return std::to_string(n); }

const std::string kUiRoot = "Canvas_ui/Root";
const std::string kSceneRoot = "Canvas_scene/PanelRoot";
const std::string kCoinLabel = "Canvas_ui/Root/uiPanel/mask/root/Button_Gold/Text";

ed::Node* uiRoot() { return ed::World::current().find(kUiRoot); }

}  // namespace

ED_RESET_HOOK([] {
  GameManager::cur_level = 1;
  GameManager::sceneAnimTime = 0.6f;
  GameManager::isDbug = false;
  GameManager::storeInitOk = false;
  GameManager::GameID = "613";
  GameManager::adShowLevelURL.clear();
  GameManager::MoreGameURL.clear();
  GameManager::instance.reset();
  for (auto* panel : {&GameManager::helpPanelOBJ, &GameManager::tipPanelOBJ, &GameManager::talkPanelOBJ,
                      &GameManager::messageShowObj, &GameManager::NoNetPanelOBJ, &GameManager::waitingPanel})
    panel->reset();
});

void GameManager::describe(ed::ClassBuilder<GameManager>& c) {
  c.handler("RestoreAds", &GameManager::RestoreAds)
      .handler("Buyhelp", &GameManager::Buyhelp)
      .handler("Failed", &GameManager::Failed)
      .handler("closeWaiting", &GameManager::closeWaiting);
}
ED_REGISTER(GameManager, "");

GameManager* GameManager::GetInstance() {
  if (GameManager* live = instance.get()) return live;
  ed::World& world = ed::World::current();
  ed::Node* node = world.createNode("GameManager");
  // Persistent from the start: a scene change in the frame it was made must not take it away.
  world.dontDestroyOnLoad(node);
  node->addComponent<GameManager>();
  return instance.get();
}

void GameManager::awake() {
  if (!instance) instance = this;
  if (adShowLevelURL.empty()) adShowLevelURL = BuildSettings::serverAddress("adShowLevel");
  if (MoreGameURL.empty()) MoreGameURL = BuildSettings::serverAddress("moreGames");
  ed::LocalDateTime today = GameConnections::device().localNow();
  KEY_GetWhellSurfCount = "AD_GetWhellSurfCount" + num(today.year) + num(today.month) + num(today.day);
}

void GameManager::start() {
  world().dontDestroyOnLoad(node());
  NetTimeId = GameConnections::addRepeatingTimer(this, 2, 1, [this](int id) { checkNet(id); });
  if (GameConnections::device().systemLanguage() == ed::SystemLanguage::Chinese)
    GameConnections::useChineseAdLevels(this);
  else
    GameConnections::startAdLevelDownload(this);
}

// ---- level flow

void GameManager::loadLevel(int level) {
  if (level >= 1 && level <= Max_level && !LevelContent::hasContent(level)) {
    // A door into a level that is not written yet leads home, and the saved level stays where it
    // was, so Play goes on with a level that exists.
    ed::Log::warning("level " + num(level) + " has no content yet (" + LevelContent::firstView(level) +
                     "): back to the home screen");
    cur_level = kHomeMarker;
    world().loadScene("loading");
    return;
  }
  if (level > Max_level) SetIsPassOver();
  cur_level = level;
  prefs().setInt("curLevel", level);
  world().loadScene("loading");
}

void GameManager::passLevel(int level) {
  // Passing on to a later level finishes this one, which is what lets the level select offer
  // its replay; a stage of the same level passing to itself finishes nothing.
  if (cur_level >= 1 && cur_level <= Max_level && level > cur_level) SetPassLevel(cur_level);
  GetInstance()->loadLevel(level);
  GameConnections::showRewardedVideo();
}

int GameManager::GetCurLevel() {
  // A stored level below the first (a damaged or hand-edited save) would send Play home forever.
  int level = std::max(prefs().getInt("curLevel", 1), 1);
  if (level > Max_level || LevelContent::hasContent(level)) return level;
  // Saved by a build that let it point at a level without content: mend it to one that exists.
  int playable = LevelContent::playableAtOrBelow(level);
  ed::Log::warning("saved level " + num(level) + " has no content yet: level " + num(playable) + " instead");
  prefs().setInt("curLevel", playable);
  return playable;
}
void GameManager::SetCurLevel(int level) { prefs().setInt("curLevel", level); }
int GameManager::GetIsPassOver() { return prefs().getInt("IsPassOver", 0); }
void GameManager::SetIsPassOver() { prefs().setInt("IsPassOver", 1); }
int GameManager::GetLevel1Step() { return prefs().getInt("Level1Step", 1); }
void GameManager::SetLevel1Step(int step) { prefs().setInt("Level1Step", step); }
void GameManager::UnlockLevel(int level) { prefs().setInt("levelUnlock" + num(level), 1); }
int GameManager::GetLevelState(int level) { return prefs().getInt("levelUnlock" + num(level), 0); }
void GameManager::SetPassLevel(int level) { prefs().setInt("isPassLevel" + num(level), 1); }
bool GameManager::GetPassLevel(int level) { return prefs().getInt("isPassLevel" + num(level), 0) == 1; }

// ---- coins

int GameManager::getGoldCount() { return prefs().getInt("goldCount", 3); }

void GameManager::setGoldCount(int addCount) {
  prefs().setInt("goldCount", getGoldCount() + addCount);
  addGold(addCount);
  GameConnections::refreshHomeCoins();
  SetCurrentAddGold(addCount);
  GameConnections::showCoinsReceived();
  if (addCount > 0) GameConnections::playSoundEffect("music/coin");
}

void GameManager::addGold(int) {
  if (cur_level != 0 && GameConnections::gameSceneExists()) {
    ed::Node* node = world().find(kCoinLabel);
    if (ed::Text* label = node ? node->getComponent<ed::Text>() : nullptr) label->text = "X" + num(getGoldCount());
  }
  GameConnections::closeStackWaiting();
}

int GameManager::GetCurrentAddGold() { return prefs().getInt(KEY_GetCurrentAddGold, 0); }
void GameManager::SetCurrentAddGold(int addCount) { prefs().setInt(KEY_GetCurrentAddGold, addCount); }
int GameManager::GetWhellSurfCount() { return prefs().getInt(KEY_GetWhellSurfCount, 5); }
void GameManager::SetWhellSurCount(int count) { prefs().setInt(KEY_GetWhellSurfCount, count); }

// ---- hints

int GameManager::hintSet() {
  if (cur_level == 1) {
    int step = GetLevel1Step();
    if (step == 2) return 9;
    if (step == 3) return 10;
  }
  return cur_level;
}

bool GameManager::GetAllTips(int set) { return prefs().getInt("allTips" + num(set), 0) == 1; }

bool GameManager::GetFristTips(int set) {
  // Hint set 1 is free: its entry reads 1 while it was never written.
  return prefs().getInt("Tips1_" + num(set), set == 1 ? 1 : 0) == 1;
}

bool GameManager::GetAllTip_allGame() { return prefs().getInt("allTip", 0) == 1; }

bool GameManager::GetLevelTips(int set, int page) {
  return prefs().getInt("Tips" + num(page) + "_" + num(set), 0) == 1;
}

bool GameManager::CanShowFirstTip() {
  return prefs().getInt("hasPJ", 0) == 1 && prefs().getInt("lookVedio", 0) == 1;
}

void GameManager::reqHelp() {
  // Coins buy pages to look at: a hint set whose first page has no picture is not sold.
  if (!LevelContent::hasHintPage(hintSet(), 1)) {
    ed::Log::warning("hint set " + num(hintSet()) + " has no pages yet");
    return;
  }
  if (cur_level == 1 && !helpPanelOBJ && (!GameConnections::homeInfoSwitchOn() || CanShowFirstTip())) {
    openHelpPanel();
    return;
  }
  int set = hintSet();
  if (GetAllTips(set) || GetFristTips(set) || GetAllTip_allGame()) {
    if (!helpPanelOBJ) openHelpPanel();
    return;
  }
  int balance = getGoldCount();
  if (balance < kHintPrice) {
    showStore();
    return;
  }
  prefs().setInt("goldCount", balance - kHintPrice);
  addGold(0);
  prefs().setInt("Tips1_" + num(set), 1);
  reqHelp();
}

void GameManager::openHelpPanel() {
  helpPanelOBJ = GameConnections::openPopup("help/helpPanel", uiRoot());
}

void GameManager::Buyhelp() {
  closeWaiting();
  reqHelp();
}

// ---- purchases and adverts

void GameManager::startPurchase(const std::string& productId) {
  showWaiting(kPurchaseWaitSeconds);
  GameConnections::buyProduct(productId);
}

void GameManager::BuyProduct(const std::string& productName) { startPurchase(productName); }
// The pack bought is the one that unlocks the hint set in use, which in level 1's later stages
// and from level 5 on is not the level's number.
void GameManager::buyHelp() {
  std::string product = hintProduct();
  if (product.empty()) {
    ed::Log::warning("no hint pack unlocks hint set " + num(hintSet()) + "; nothing bought");
    return;
  }
  startPurchase(product);
}

std::string GameManager::hintProduct() { return GameConnections::hintProductFor(hintSet()); }
void GameManager::buyAllHelp() { startPurchase("kiwa3_rond_alltips"); }
void GameManager::buyCoins() { startPurchase("kiwa3_rond_coins"); }
void GameManager::BuyAD() { GetInstance()->startPurchase("kiwa3_rond_ad"); }

void GameManager::RestoreAds() {
  GameConnections::closeStackWaiting();
  prefs().setInt("ads", 1);
  GameConnections::closeStackWaiting();
}

bool GameManager::IsBuyRemoveAD() { return prefs().getInt("ads", 0) == 1; }

void GameManager::Failed() {
  closeWaiting();
  closeWaiting_();
}

void GameManager::HideBanner() { GameConnections::addBannerLock(this); }
void GameManager::ShowBanner() { GameConnections::removeBannerLock(this); }
bool GameManager::GetPJState() { return prefs().getInt("hasPJ", 0) == 1; }
void GameManager::SetPJState() { prefs().setInt("hasPJ", 1); }

void GameManager::goToPJ() { GameConnections::device().openURL(BuildSettings::storePage("thisGame")); }
void GameManager::moGame() { GameConnections::device().openURL(BuildSettings::storePage("makerGames")); }

// ---- global pop-ups

void GameManager::showStore() { GameConnections::openPopup("Prefabs/public/storePanel", uiRoot()); }

void GameManager::showTip(int id) {
  if (!tipPanelOBJ) tipPanelOBJ = GameConnections::openPopup("Prefabs/public/tipPanel", uiRoot());
  if (ed::Node* panel = tipPanelOBJ.get()) GameConnections::showTipText(panel, id);
}

void GameManager::showTalk(int id, std::function<void()> CB) {
  if (GameConnections::device().platform() == ed::RuntimePlatform::DesktopPlayer) {
    if (CB) CB();
    return;
  }
  if (ed::Node* open = talkPanelOBJ.get()) GameConnections::closeTalk(open);
  talkPanelOBJ = GameConnections::openPopup("Prefabs/public/talkPanel", world().find(kSceneRoot));
  if (ed::Node* panel = talkPanelOBJ.get()) GameConnections::playTalk(panel, id, std::move(CB));
}

void GameManager::showMessage(const std::string& tatil, const std::string& message) {
  if (messageShowObj) return;
  messageShowObj = GameConnections::openPopup("Prefabs/public/messageBox", uiRoot());
  if (ed::Node* panel = messageShowObj.get()) GameConnections::fillMessage(panel, tatil, message);
}

void GameManager::showWaiting(float second) {
  if (GameConnections::device().platform() == ed::RuntimePlatform::DesktopAuthoring) return;
  closeWaiting_();
  ed::Node* parent = GameConnections::gameSceneExists() ? uiRoot() : world().find("Canvas_scene");
  ed::Node* overlay = ed::TemplateLoader::instantiate("Prefabs/public/waiting", parent);
  if (!overlay) return;
  overlay->setActive(true);
  waitingPanel = overlay;
  // The wait belongs to the manager, not the overlay: it closes whatever overlay is open then.
  if (second != 0) startRoutine(closeWaitingAfter(second));
}

ed::Routine GameManager::closeWaitingAfter(float second) {
  co_await ed::WaitSeconds{second};
  closeWaiting_();
}

void GameManager::closeWaiting() {
  GameConnections::closeStackWaiting();
  closeWaiting_();
}

void GameManager::closeWaiting_() {
  if (ed::Node* overlay = waitingPanel.get()) world().destroy(overlay);
  waitingPanel.reset();
}

// ---- network check

void GameManager::checkNet(int timerId) {
  if (timerId != NetTimeId) return;
  if (GameConnections::device().networkReachable()) {
    // The notice tells the player they can play on once the connection is back, and it offers no
    // way out but quitting: it goes as soon as the network answers again.
    if (ed::Node* notice = NoNetPanelOBJ.get()) world().destroy(notice);
    NoNetPanelOBJ.reset();
    return;
  }
  if (NoNetPanelOBJ) return;
  NoNetPanelOBJ = GameConnections::openPopup("Prefabs/public/NoNetPanel", uiRoot());
}
