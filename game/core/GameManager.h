#pragma once
// The game-wide hub: the current level and the game's constants, the game-wide preference keys
// (coins, hint and level unlocks, finished flags, remove-ads, the daily wheel count), hint
// requests, the global pop-ups, purchase and advert forwarding, the network check, and starting
// a level through the loading scene. Lives on the persistent node "GameManager" for the whole
// run; the purchase flow also calls it there by name ("RestoreAds", "Buyhelp", "Failed",
// "closeWaiting").
#include <functional>
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ed {
class Node;
}

class GameManager : public ed::Component {
  ED_COMPONENT(GameManager)

 public:
  // ---- class-wide state; every new world starts from these values again
  static inline int cur_level = 1;  // 122 marks a return to the home scene
  static constexpr int Max_level = 8;
  static constexpr int kHomeMarker = 122;
  static inline float sceneAnimTime = 0.6f;
  static inline bool isDbug = false;
  static inline bool storeInitOk = false;
  static inline std::string GameID = "613";
  static inline std::string adShowLevelURL;  // ends in "/ads/"; host from the server settings
  static inline std::string MoreGameURL;     // ends in "/pemka/"
  static inline ed::Ref<GameManager> instance;
  // The global pop-ups now open; a destroyed panel reads as empty.
  static inline ed::Ref<ed::Node> helpPanelOBJ, tipPanelOBJ, talkPanelOBJ, messageShowObj,
      NoNetPanelOBJ, waitingPanel;

  static inline const std::string payTipName_head = "kiwa3_rond_tips";
  static inline const std::string KEY_GetCurrentAddGold = "GOLD_CurrentAddGold";
  static constexpr int kHintPrice = 5;
  static constexpr float kPurchaseWaitSeconds = 30;

  // ---- per instance
  int NetTimeId = 0;
  std::string KEY_GetWhellSurfCount;  // "AD_GetWhellSurfCount" + the local date when built

  static GameManager* GetInstance();
  static void describe(ed::ClassBuilder<GameManager>& c);

  void awake() override;
  void start() override;

  // ---- level flow
  void loadLevel(int level);
  static void passLevel(int level);
  int GetCurLevel();
  void SetCurLevel(int level);
  int GetIsPassOver();
  void SetIsPassOver();
  static int GetLevel1Step();
  static void SetLevel1Step(int step);
  static void UnlockLevel(int level);
  static int GetLevelState(int level);
  static void SetPassLevel(int level);
  static bool GetPassLevel(int level);

  // ---- coins
  int getGoldCount();
  void setGoldCount(int addCount);
  void addGold(int gold = 0);
  int GetCurrentAddGold();
  void SetCurrentAddGold(int addCount);
  int GetWhellSurfCount();
  void SetWhellSurCount(int count);

  // ---- hints
  // The hint set of the current level: the level, or 9 and 10 for stages 2 and 3 of level 1.
  static int hintSet();
  bool GetAllTips(int set);
  bool GetFristTips(int set);
  bool GetAllTip_allGame();
  bool GetLevelTips(int set, int page);
  static bool CanShowFirstTip();
  void reqHelp();
  void Buyhelp();

  // ---- purchases and adverts
  void BuyProduct(const std::string& productName);
  void buyHelp();
  static std::string hintProduct();  // the pack for the hint set in use; empty when none sells it
  void buyAllHelp();
  void buyCoins();
  static void BuyAD();
  void RestoreAds();
  bool IsBuyRemoveAD();
  void Failed();
  void HideBanner();
  void ShowBanner();
  static bool GetPJState();
  static void SetPJState();
  void goToPJ();
  void moGame();

  // ---- global pop-ups
  void showStore();
  void showTip(int id);
  void showTalk(int id, std::function<void()> CB = {});
  void showMessage(const std::string& tatil, const std::string& message);
  void showWaiting(float second);
  void closeWaiting();   // the panel stack's overlay and this one
  void closeWaiting_();  // this one only

  // The repeating network check (a timer callback).
  void checkNet(int timerId);

 private:
  void openHelpPanel();
  void startPurchase(const std::string& productId);
  ed::Routine closeWaitingAfter(float second);
};
