#pragma once
// The one place where the game core reaches the parts of the game that are built elsewhere (home
// screen, game scene, in-level UI, dialogue and message panels, adverts, purchases, remote
// documents): class-wide instances checked for liveness, handlers called by name, and the device
// the platform attached. A part that is not there yet leaves a log line and nothing else.
#include <functional>
#include <string>

namespace ed {
class Component;
class Device;
class Node;
class World;
}  // namespace ed

class GameConnections {
 public:
  // The device facts of this run (installed for every world that the platform left without one,
  // honouring --offline and --lang).
  static ed::Device& device();

  // The first live component registered as TYPENAME in the scene or the persistent root.
  static ed::Component* findComponent(const std::string& typeName);

  // ---- home screen
  static bool homeInfoSwitchOn();  // homePanel.isOpen
  static void refreshHomeCoins();  // homePanel.upDataGold when a home panel lives

  // ---- game scene and in-level UI
  static bool gameSceneExists();   // a live gameSceneManager
  static void showCoinsReceived(); // the in-level UI's coins-received notice

  // ---- dialogue and message panels placed by the game manager
  static void playTalk(ed::Node* panel, int id, std::function<void()> CB);
  // An open conversation ends through its own close, so its end callback still runs.
  static void closeTalk(ed::Node* panel);
  static void fillMessage(ed::Node* panel, const std::string& title, const std::string& message);
  static void showTipText(ed::Node* panel, int id);

  // ---- adverts, purchases, remote documents
  static void showRewardedVideo();
  static void addBannerLock(ed::Component* owner);
  static void removeBannerLock(ed::Component* owner);
  static void buyProduct(const std::string& productId);
  static std::string hintProductFor(int hintSet);  // PurchaseManager::hintProductFor
  static void startAdLevelDownload(ed::Component* gameManager);
  static void useChineseAdLevels(ed::Component* gameManager);
};
