#pragma once
// The one place where the game core reaches the parts of the game that are built on top of it
// (runtime services, text panels, adverts and purchases, the game scene, the menus) and the
// device the platform attached. The core includes none of them: it states what it asks of each
// in a CoreTo… interface, and each subsystem connects its answer here from a static initialiser
// when the program loads (services/ServicesForCore.cpp and its siblings), the way components
// register. A part nobody connected leaves a log line and nothing else.
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace ed {
class Component;
class Device;
class Node;
class World;
}  // namespace ed

class CoreToContent;
class CoreToMenus;
class CoreToMonetization;
class CoreToRooms;
class CoreToServices;

class GameConnections {
 public:
  // A subsystem's answer to the core, connected for the whole program:
  //   static GameConnections::Connect<CoreToRooms> connect(std::make_unique<RoomsForCore>());
  template <class Link>
  struct Connect {
    explicit Connect(std::unique_ptr<Link> link) { connect(std::move(link)); }
  };
  // Replaces the answer (a test's stand-in; nullptr disconnects) and hands back the one before.
  template <class Link>
  static std::unique_ptr<Link> connect(std::unique_ptr<Link> link) {
    return std::exchange(slot<Link>(), std::move(link));
  }
  template <class Link>
  static Link* linked() {
    return slot<Link>().get();
  }

  // The log line of a part that this build lacks, or that is not there yet.
  static void notAvailable(const std::string& what);

  // The device facts of this run (installed for every world that the platform left without one,
  // honouring --offline and --lang).
  static ed::Device& device();

  // The first live component registered as TYPENAME in the scene or the persistent root.
  static ed::Component* findComponent(const std::string& typeName);

  // ---- runtime services
  static ed::Node* openPopup(const std::string& path, ed::Node* parent);
  static void closeStackWaiting();
  static int addRepeatingTimer(ed::Component* owner, float start, float interval, std::function<void(int)> callback);
  static void playSoundEffect(const std::string& sound);

  // ---- home screen and message box
  static bool homeInfoSwitchOn();  // homePanel.isOpen
  static void refreshHomeCoins();  // homePanel.upDataGold when a home panel lives
  static void fillMessage(ed::Node* panel, const std::string& title, const std::string& message);

  // ---- game scene and in-level UI
  static bool gameSceneExists();   // a live gameSceneManager
  static void showCoinsReceived(); // the in-level UI's coins-received notice

  // ---- dialogue and tip panels placed by the game manager
  static void playTalk(ed::Node* panel, int id, std::function<void()> CB);
  static void closeTalk(ed::Node* panel);
  static void showTipText(ed::Node* panel, int id);

  // ---- adverts, purchases, remote documents
  static void showRewardedVideo();
  static void showInterstitial();
  static void addBannerLock(ed::Component* owner);
  static void removeBannerLock(ed::Component* owner);
  static void buyProduct(const std::string& productId);
  static std::string hintProductFor(int hintSet);  // PurchaseManager::hintProductFor
  static void startAdLevelDownload(ed::Component* gameManager);
  static void useChineseAdLevels(ed::Component* gameManager);

 private:
  // Filled by static initialisers of other files: a function-local static is there before them.
  template <class Link>
  static std::unique_ptr<Link>& slot() {
    static std::unique_ptr<Link> link;
    return link;
  }
};
