/*
 * Forwards the core's requests to whichever subsystem has connected an answer. Each forwarding
 * method asks reach for its link; a null link has already been logged, and the method then falls
 * back to a neutral result such as null, 0, false or an empty string. Dialogues are the exception,
 * since their callback and panel still have to be dealt with. Apart from the links, the code
 * installs a device service for worlds that have none and searches the node trees for a component
 * by type name.
 */
#include "game/core/GameConnections.h"

#include "engine/core/Node.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/core/CoreToContent.h"
#include "game/core/CoreToMenus.h"
#include "game/core/CoreToMonetization.h"
#include "game/core/CoreToRooms.h"
#include "game/core/CoreToServices.h"
#include "game/core/LogManager.h"

namespace {

// A world the platform left without device facts (tests, tools) still answers the game's
// questions; the command line's --offline, --no-servers and --lang apply to it.
void installDevice(ed::World& world) {
  // Does nothing when a device is already there, so it can run at world setup and again from
  // device() without replacing the platform's own.
  if (!world.service<ed::Device>()) world.setService(ed::Device::forRun(world.options().flags));
}

// The constructor of this static object registers the hook while the program loads; the object has
// no other use.
struct DeviceSetup {
  DeviceSetup() { ed::WorldSetup::add(installDevice); }
} deviceSetup;

ed::Component* findIn(ed::Node* node, const std::string& typeName) {
  // A node waiting for destruction hides its whole subtree, so a component about to go is not
  // handed out as live.
  if (!node || node->destroyPending()) return nullptr;
  // The node itself comes before its children, and each child's subtree is searched to the bottom
  // before the next child.
  if (ed::Component* c = node->getComponent(typeName)) return c;
  for (ed::Node* child : node->children())
    if (ed::Component* c = findIn(child, typeName)) return c;
  return nullptr;
}

// The subsystem's answer, or a log line saying that WHAT is missing from this build.
template <class Link>
Link* reach(const std::string& what) {
  // The lookup happens on each call and keeps nothing, so a link connected or replaced later takes
  // effect at once. The log line is likewise written on each failed call.
  if (Link* link = GameConnections::linked<Link>()) return link;
  GameConnections::notAvailable(what);
  return nullptr;
}

}  // namespace

void GameConnections::notAvailable(const std::string& what) {
  LogManager::Instance().Log(what + ": not available in this build");
}

ed::Device& GameConnections::device() {
  ed::World& world = ed::World::current();
  // Covers a current world that has no device yet; after this the service exists and can be
  // dereferenced.
  installDevice(world);
  return *world.service<ed::Device>();
}

ed::Component* GameConnections::findComponent(const std::string& typeName) {
  ed::World& world = ed::World::current();
  // The scene wins over the persistent root when both hold a component of this type.
  if (ed::Component* c = findIn(world.sceneRoot(), typeName)) return c;
  return findIn(world.persistentRoot(), typeName);
}

// ---- runtime services

ed::Node* GameConnections::openPopup(const std::string& path, ed::Node* parent) {
  auto* services = reach<CoreToServices>(path);
  return services ? services->openPopup(path, parent) : nullptr;
}

void GameConnections::closeStackWaiting() {
  if (auto* services = reach<CoreToServices>("the panel stack's waiting overlay")) services->closeStackWaiting();
}

int GameConnections::addRepeatingTimer(ed::Component* owner, float start, float interval,
                                       std::function<void(int)> callback) {
  auto* services = reach<CoreToServices>("timers");
  // 0 stands for "no timer was made"; the callback is then dropped without being called.
  return services ? services->addRepeatingTimer(owner, start, interval, std::move(callback)) : 0;
}

void GameConnections::playSoundEffect(const std::string& sound) {
  if (auto* services = reach<CoreToServices>(sound)) services->playSoundEffect(sound);
}

// ---- home screen and message box

bool GameConnections::homeInfoSwitchOn() {
  auto* menus = reach<CoreToMenus>("the game-info switch");
  return menus && menus->homeInfoSwitchOn();
}

void GameConnections::refreshHomeCoins() {
  if (auto* menus = reach<CoreToMenus>("the home screen's coins")) menus->refreshHomeCoins();
}

void GameConnections::fillMessage(ed::Node* panel, const std::string& title, const std::string& message) {
  if (auto* menus = reach<CoreToMenus>("message box")) menus->fillMessage(panel, title, message);
}

// ---- game scene and in-level UI

bool GameConnections::gameSceneExists() {
  auto* rooms = reach<CoreToRooms>("game scene");
  return rooms && rooms->gameSceneExists();
}

void GameConnections::showCoinsReceived() {
  if (auto* rooms = reach<CoreToRooms>("coins-received notice")) rooms->showCoinsReceived();
}

// ---- dialogue and tip panels

void GameConnections::playTalk(ed::Node* panel, int id, std::function<void()> CB) {
  // CB is moved only when a link exists, so the other branch still holds it and can run it. A
  // caller waiting for the end of the dialogue therefore goes on even when nothing can play it.
  if (auto* content = reach<CoreToContent>("dialogue")) content->playTalk(panel, id, std::move(CB));
  else if (CB) CB();
}

void GameConnections::closeTalk(ed::Node* panel) {
  // With no subsystem to close the conversation, the panel is removed here so that it does not
  // stay on screen. PANEL must not be null on this path.
  if (auto* content = reach<CoreToContent>("dialogue")) content->closeTalk(panel);
  else panel->world().destroy(panel);
}

void GameConnections::showTipText(ed::Node* panel, int id) {
  if (auto* content = reach<CoreToContent>("tips")) content->showTip(panel, id);
}

// ---- adverts, purchases, remote documents

void GameConnections::showRewardedVideo() {
  if (auto* money = reach<CoreToMonetization>("rewarded video")) money->showRewardedVideo();
}

void GameConnections::showInterstitial() {
  if (auto* money = reach<CoreToMonetization>("interstitial")) money->showInterstitial();
}

void GameConnections::addBannerLock(ed::Component* owner) {
  if (auto* money = reach<CoreToMonetization>("banner")) money->addBannerLock(owner);
}

void GameConnections::removeBannerLock(ed::Component* owner) {
  if (auto* money = reach<CoreToMonetization>("banner")) money->removeBannerLock(owner);
}

void GameConnections::buyProduct(const std::string& productId) {
  if (auto* money = reach<CoreToMonetization>("purchase of " + productId)) money->buyProduct(productId);
}

std::string GameConnections::hintProductFor(int hintSet) {
  auto* money = reach<CoreToMonetization>("hint packs");
  // The empty string is also the answer for a set that no pack unlocks, so callers need only one
  // check.
  return money ? money->hintProductFor(hintSet) : std::string();
}

void GameConnections::startAdLevelDownload(ed::Component* gameManager) {
  if (auto* money = reach<CoreToMonetization>("ad levels")) money->startAdLevelDownload(gameManager);
}

void GameConnections::useChineseAdLevels(ed::Component* gameManager) {
  if (auto* money = reach<CoreToMonetization>("ad levels")) money->useChineseAdLevels(gameManager);
}
