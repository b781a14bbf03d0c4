#include "game/core/GameConnections.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "game/content/readMessagePanel.h"
#include "game/content/showTipPanel.h"
#include "game/core/LogManager.h"
#include "game/menus/homePanel.h"
#include "game/menus/messageShow.h"
#include "game/monetization/ADManager.h"
#include "game/monetization/AdLevelConfig.h"
#include "game/monetization/AdvertisementManagerQOB.h"
#include "game/monetization/PurchaseManager.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/uiManager.h"

namespace {

// A world the platform left without device facts (tests, tools) still answers the game's
// questions; the command line's --offline and --lang apply to it.
void installDevice(ed::World& world) {
  if (world.service<ed::Device>()) return;
  auto device = std::make_shared<ed::Device>();
  if (world.options().flag("offline") == "1") device->setForcedOffline(true);
  std::string lang = world.options().flag("lang");
  if (!lang.empty()) device->setForcedLanguage(lang);
  world.setService(device);
}

struct DeviceSetup {
  DeviceSetup() { ed::WorldSetup::add(installDevice); }
} deviceSetup;

ed::Component* findIn(ed::Node* node, const std::string& typeName) {
  if (!node || node->destroyPending()) return nullptr;
  if (ed::Component* c = node->getComponent(typeName)) return c;
  for (ed::Node* child : node->children())
    if (ed::Component* c = findIn(child, typeName)) return c;
  return nullptr;
}

void notYetThere(const std::string& what) { LogManager::Instance().Log(what + ": not available in this build"); }

}  // namespace

ed::Device& GameConnections::device() {
  ed::World& world = ed::World::current();
  installDevice(world);
  return *world.service<ed::Device>();
}

ed::Component* GameConnections::findComponent(const std::string& typeName) {
  ed::World& world = ed::World::current();
  if (ed::Component* c = findIn(world.sceneRoot(), typeName)) return c;
  return findIn(world.persistentRoot(), typeName);
}

// ---- home screen

bool GameConnections::homeInfoSwitchOn() { return homePanel::isOpen; }

void GameConnections::refreshHomeCoins() {
  if (homePanel* home = homePanel::instance.get()) home->upDataGold();
}

// ---- game scene and in-level UI

bool GameConnections::gameSceneExists() { return bool(gameSceneManager::instance); }

void GameConnections::showCoinsReceived() {
  if (uiManager* ui = uiManager::instance.get()) ui->showGetGold();
}

// ---- panels placed by the game manager

void GameConnections::playTalk(ed::Node* panel, int id, std::function<void()> CB) {
  if (readMessagePanel* talk = panel->getComponent<readMessagePanel>()) {
    talk->showTalk(id, std::move(CB));
    return;
  }
  ed::Log::warning("showTalk: the talk panel has no readMessagePanel");
  if (CB) CB();
}

void GameConnections::closeTalk(ed::Node* panel) {
  if (readMessagePanel* talk = panel->getComponent<readMessagePanel>()) talk->close();
  else panel->world().destroy(panel);
}

void GameConnections::fillMessage(ed::Node* panel, const std::string& title, const std::string& message) {
  if (messageShow* box = panel->getComponent<messageShow>())
    box->showMessage(title, message);
  else
    ed::Log::warning("showMessage: the message box has no messageShow");
}

void GameConnections::showTipText(ed::Node* panel, int id) {
  if (showTipPanel* tip = panel ? panel->getComponent<showTipPanel>() : nullptr)
    tip->showTalk(id);
  else
    ed::Log::warning("showTip: the tip panel has no showTipPanel");
}

// ---- adverts, purchases, remote documents

void GameConnections::showRewardedVideo() {
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
    ads->ShowRewardVideo();
  else
    notYetThere("rewarded video");
}

void GameConnections::addBannerLock(ed::Component* owner) {
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
    ads->AddBannerLock(Ads::AdvertisementManagerQOB::LockKey(owner));
}

void GameConnections::removeBannerLock(ed::Component* owner) {
  if (Ads::AdvertisementManagerQOB* ads = Ads::ADManager::Instance)
    ads->RemoveBannerLock(Ads::AdvertisementManagerQOB::LockKey(owner));
}

void GameConnections::buyProduct(const std::string& productId) {
  PurchaseManager::GetInstance()->Buyproduct(productId);
}
std::string GameConnections::hintProductFor(int hintSet) { return PurchaseManager::hintProductFor(hintSet); }
void GameConnections::startAdLevelDownload(ed::Component* gameManager) {
  AdLevelConfig::Of(gameManager)->StartDownload();
}

void GameConnections::useChineseAdLevels(ed::Component* gameManager) {
  AdLevelConfig::Of(gameManager)->UseChineseLevels();
}
