#pragma once
// Runs the scene in which a level is played: opens the level's first panel and the music, is the
// one entry through which scene panels are opened and closed (counting openings for the
// interstitial rule and the hint reminder), keeps the selected inventory slot and the item list,
// and shows an interstitial when the player has not touched the screen for a while.
// One per game scene, reached through `instance`.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class gameSceneManager : public ed::Component {
  ED_COMPONENT(gameSceneManager)

 public:
  static void describe(ed::ClassBuilder<gameSceneManager>& c);

  static inline ed::Ref<gameSceneManager> instance;
  static inline bool canShowTiptip = true;  // a hint reminder may be scheduled
  static inline const std::string kFirstInGameSceneKey = "GameSceneManager_IsFirstInGameScene";
  // What can open over any view of a level without a view leading to it, the ones that come by
  // themselves first: the conversation (a level's start, a stage's end) and the loading screen a
  // stage or level is left through, which the player's own pop-ups would otherwise crowd out of
  // the pictures decoded ahead (from a stage's last view it was left to the frame leaving the
  // level to decode); then the door's pop-up, the coin offers, the hint reminder and pages, the
  // in-level buttons' pop-ups. Their pictures are decoded ahead with the views a tap away.
  static inline const std::vector<std::string> kLevelPopups = {
      "Prefabs/public/talkPanel",     "scenes/loading",                "Prefabs/public/PJPanel",
      "Prefabs/public/GetGoldPanel",  "Prefabs/public/messageBox",     "Prefabs/public/tipPanel",
      "help/helpPanel",               "Prefabs/public/voicePanel",     "Prefabs/public/EvaluatePanel",
      "Prefabs/public/RemoveADPanel", "Prefabs/public/ADPanel",        "Prefabs/public/storePanel",
      "Prefabs/public/WhellSurfPanel"};

  std::vector<std::string> itemList;  // the items in the bar while this scene lives
  ed::Ref<ed::Node> seleOBJ;          // the selected slot; its name is the item's
  ed::Ref<ed::Node> itemShowPanel;
  int downMouseID = -1;
  int showAdCount = 8;    // template: panel openings between interstitials
  int showAdTime = 240;   // template: seconds after which the next opening shows one
  // Template: the rooms' music, one second after the scene starts. The home screen keeps
  // "music/mainMusic"; the game scene names a quieter loop of its own.
  std::string mainMusic = "music/mainMusic";
  int nowCount = 0;
  bool canShowAd = false;
  int timerId = 0;        // the latest hint-reminder timer

  // ---- panels
  static std::string panelPath();  // where the current level's view templates are
  ed::Node* showPanel(const std::string& panelName, bool heidLastPanel);
  void lastPanel(bool dele);
  void heidPanel(bool dele);

  // ---- items
  void getItem(ed::Node* item, const std::string& itemName, bool dontDestoryItemByLoad);
  void getItem(const std::string& name);
  void getItem(const std::string& name, bool noSound);
  void useItem(const std::string& name, bool voide);
  ed::Node* GetSelectOBJ() const { return seleOBJ.get(); }
  void onSelectItem(ed::Node* slot) { seleOBJ = slot; }
  void ClearselectItem(ed::Node* ignored);
  void onMagnifierClick();
  void lookItem();
  void composeItem(const std::string& item1, const std::string& item2, const std::string& finallyItem);

  bool IsFirstInGameScene();
  void SetIsFirstInGameScene();
  void timer();

  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  ed::Routine playMusicAfterASecond();
  void countOpeningForAdverts();
  void scheduleHintReminder();
  void onHintReminderDue(int id);
  void watchIdlePointer();
  void stopWatchingIdlePointer();
  void restartIdleTimer();
  void removeFirst(const std::string& name);

  // The monetization subsystem's entries, kept in one place each.
  void showInterstitial();
  void showRewardVideoAtEntry();
  void showIdleInterstitial();
  int idleAdvertSeconds() const;

  int pointerWatch_ = 0;
  ed::Ref<ed::Node> aheadFrom_;  // the view on screen when the pictures ahead were last named
  std::vector<std::string> aheadItems_;  // and the items in the bar then
};
