#pragma once
// The progress store: every room of a level remembers what the player did there through this
// one component, a thin layer of key composition over the preference store. It keeps no copy of
// its own; every query reads the store and every change is written at once, so quitting at any
// moment loses nothing. The one instance lives on the persistent node "GameInfoDataManager".
#include <string>
#include <variant>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameInfoDataManager : public ed::Component {
  ED_COMPONENT(GameInfoDataManager)

 public:
  // Level arguments given this value mean the current level (GameManager::cur_level).
  static constexpr int kCurrentLevel = 10000;
  // The same for GetDontDestoryInventory, whose default differs.
  static constexpr int kCurrentLevelCarried = 1000;
  // The room indices the level reset walks.
  static constexpr int kResetScenes = 5;
  // Completion, pickup and cabinet-open flags per room run 1 … 21.
  static constexpr int kFlagsPerRoom = 21;

  // A boxed entry: nothing (monostate), an integer or a text.
  using Value = std::variant<std::monostate, int, std::string>;

  static inline ed::Ref<GameInfoDataManager> instance;
  static GameInfoDataManager* GetInstance();
  static void describe(ed::ClassBuilder<GameInfoDataManager>& c);

  void start() override;

  // ---- generic access; TYPE is "int" or "string", anything else reads nothing / writes nothing
  Value GetDataByKey(const std::string& key, const std::string& type = "int");
  void SaveDataByKey(const std::string& key, const Value& info, const std::string& type = "int");

  // ---- switch keys (current level)
  std::string GetAllOPName(int level);
  void SetAllOPName(int level, const std::string& str);
  void ChangeOPState(const std::string& opName, bool open);
  bool GetOPState(const std::string& opName, bool Def);

  // ---- cabinets (current level, given room)
  std::string GetAllGuiziName(int level, int cru_scene);
  void SetAllGuiziName(int level, int cru_scene, const std::string& str);
  void ChangeGuiZiState(const std::string& guiziName, int cru_scene, bool open);
  bool GetGuiZiState(const std::string& guiziName, int cru_scene);

  // ---- hotspot lists (getters and setters: any level; add…: current level, no duplicate test)
  std::string GetAllCanOpenName(int level, int sceneIndex);
  void SetAllCanOpenName(int level, int sceneIndex, const std::string& str);
  void addCanOpenName(const std::string& name, int sceneIndex);
  std::string GetAllDontCanOpenName(int level, int sceneIndex);
  void SetAllDontCanOpenName(int level, int sceneIndex, const std::string& str);
  void addDontCanOpenName(const std::string& name, int sceneIndex);
  std::string GetAllShowOBJName(int level, int sceneIndex);
  void SetAllShowOBJName(int level, int sceneIndex, const std::string& str);
  void addAllShowOBJName(const std::string& name, int sceneIndex);

  // ---- placement spots (current level, given room)
  std::string GetAllPutItemName(int sceneIndex, int level = kCurrentLevel);
  void SetAllPutItemName(const std::string& str, int sceneIndex, int level = kCurrentLevel);
  void ChangePutItemState(const std::string& ItemName, int sceneIndex, bool isPut);
  bool GetPutItemState(const std::string& ItemName, int sceneIndex);

  // ---- pickups (current level)
  std::string GetAllGetItemName(int level = kCurrentLevel);
  void SetAllGetItemName(const std::string& str, int level = kCurrentLevel);
  void ChangeGetItemState(const std::string& ItemName, bool isGet);
  bool GetGetItemState(const std::string& ItemName);

  // ---- completions decided but whose recipe has not run yet (current level), by object name;
  // the key goes once none is left, so a finished level keeps no trace of them
  void markCompletionDue(const std::string& name);
  void clearCompletionDue(const std::string& name);
  bool completionDue(const std::string& name);
  std::string completionsDue();  // every one of them, joined with ","

  // ---- inventory
  void saveInventory(const std::string& itemName);
  std::string GetInventory();
  bool useInventory(const std::string& itemName);
  void saveDontDestoryInventory(const std::string& itemName);
  std::string GetDontDestoryInventory(int level = kCurrentLevelCarried);
  bool deleDontDestoryInventory(int level, const std::string& itemName);
  bool useDontDestoryInventory(const std::string& itemName);
  std::string GetAllDontDestoryInventory();

  // OLDDATA without any piece that is exactly SELEDATA, joined with "," again.
  static std::string deleData(const std::string& oldData, const std::string& seleData);

  // Forgets everything the rooms of LEVEL remember, so they are built fresh next time.
  void deleLevelData(int level);

 private:
  static int currentLevel();
  static int levelOr(int level, int meansCurrent);
  std::string readList(const std::string& key);
  // Appends NAME to the list under KEY; false (logged) for a name the list cannot hold.
  bool appendToList(const std::string& key, const std::string& name);
  bool listed(const std::string& key, const std::string& name);
  bool removeFromList(const std::string& key, const std::string& itemName);
  void deleteListedEntries(const std::string& listKey, const std::string& entryPrefix);
};
