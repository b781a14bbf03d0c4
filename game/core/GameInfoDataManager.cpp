/*
 * Keeps the progress of each level in the preferences store, as comma-separated name lists and as
 * separate 0/1 flags. Keys are built from a fixed word plus level and room numbers, so writer,
 * reader and reset must build them in the same order. For switches, cabinets, placement spots and
 * pickups the name is put in a list before its flag is written, because deleLevelData finds those
 * flags by walking the list. Methods without a level argument work on GameManager's current level.
 * The single instance lives on a node that survives scene changes.
 */
#include "game/core/GameInfoDataManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/GameManager.h"

namespace {

// Looked up on each call, so the store is always that of the world now current.
ed::Preferences& prefs() { return ed::World::current().prefs(); }

std::string num(int n) { return std::to_string(n); }

}  // namespace

ED_RESET_HOOK([] { GameInfoDataManager::instance.reset(); });

void GameInfoDataManager::describe(ed::ClassBuilder<GameInfoDataManager>&) {}
ED_REGISTER(GameInfoDataManager, "");

GameInfoDataManager* GameInfoDataManager::GetInstance() {
  // A live instance is reused; once its node is gone the reference reads as null and a new one is
  // made below.
  if (GameInfoDataManager* live = instance.get()) return live;
  ed::World& world = ed::World::current();
  ed::Node* node = world.createNode("GameInfoDataManager");
  // Persistent from the start: a scene change in the frame it was made must not take it away.
  world.dontDestroyOnLoad(node);
  instance = node->addComponent<GameInfoDataManager>();
  return instance.get();
}

void GameInfoDataManager::start() {
  // A manager placed in a scene becomes the instance only when no other one is live.
  if (!instance) instance = this;
  world().dontDestroyOnLoad(node());
}

// ---- helpers

int GameInfoDataManager::currentLevel() { return GameManager::cur_level; }

// Turns the caller's "current level" marker into the real number. The marker is a parameter
// because the lists do not share one: carried items use kCurrentLevelCarried, the others
// kCurrentLevel.
int GameInfoDataManager::levelOr(int level, int meansCurrent) {
  return level == meansCurrent ? currentLevel() : level;
}

std::string GameInfoDataManager::readList(const std::string& key) { return prefs().getString(key); }

bool GameInfoDataManager::appendToList(const std::string& key, const std::string& name) {
  // A name holding the separator would read back as two names and could never be removed.
  if (name.find(',') != std::string::npos) {
    ed::Log::warning("GameInfoDataManager: name \"" + name + "\" contains ',' and is not stored in " + key);
    return false;
  }
  std::string list = readList(key);
  // The first name stands alone, so the list never starts with a comma: "a", then "a,b".
  // Duplicates are not checked here; callers that want a name once test for it first.
  prefs().setString(key, list.empty() ? name : list + "," + name);
  return true;
}

// Membership is a substring test on the list text, as saved games were always read.
bool GameInfoDataManager::listed(const std::string& key, const std::string& name) {
  return readList(key).find(name) != std::string::npos;
}

bool GameInfoDataManager::removeFromList(const std::string& key, const std::string& itemName) {
  std::string oldData = readList(key);
  std::string newData = deleData(oldData, itemName);
  // Unchanged text means the name was not in the list; nothing is written and the caller learns
  // that nothing was removed.
  if (newData == oldData) return false;
  prefs().setString(key, newData);
  return true;
}

// ---- generic access

GameInfoDataManager::Value GameInfoDataManager::GetDataByKey(const std::string& key, const std::string& type) {
  if (type == "int") return prefs().getInt(key, 0);
  if (type == "string") return prefs().getString(key, "");
  // An unknown type gives the empty variant, which SaveDataByKey in turn refuses to store.
  return std::monostate{};
}

void GameInfoDataManager::SaveDataByKey(const std::string& key, const Value& info, const std::string& type) {
  if (type == "int") {
    if (const int* i = std::get_if<int>(&info)) return prefs().setInt(key, *i);
    // Text saved as a number goes through atoi, so text that does not start with a number is
    // stored as 0.
    if (const std::string* s = std::get_if<std::string>(&info)) return prefs().setInt(key, std::atoi(s->c_str()));
    ed::Log::warning("GameInfoDataManager: nothing to save under " + key);
  } else if (type == "string") {
    if (const std::string* s = std::get_if<std::string>(&info)) return prefs().setString(key, *s);
    if (const int* i = std::get_if<int>(&info)) return prefs().setString(key, num(*i));
    ed::Log::warning("GameInfoDataManager: nothing to save under " + key);
  }
}

// ---- switch keys

std::string GameInfoDataManager::GetAllOPName(int level) { return readList("allOPState" + num(level)); }

void GameInfoDataManager::SetAllOPName(int level, const std::string& str) {
  prefs().setString("allOPState" + num(level), str);
}

void GameInfoDataManager::ChangeOPState(const std::string& opName, bool open) {
  int level = currentLevel();
  std::string list = "allOPState" + num(level);
  // A name that cannot be listed gets no flag either, since the level reset could not find that
  // flag again. For level 3 and "door" the list is "allOPState3" and the flag "L3OPdoor".
  if (!listed(list, opName) && !appendToList(list, opName)) return;
  prefs().setInt("L" + num(level) + "OP" + opName, open ? 1 : 0);
}

bool GameInfoDataManager::GetOPState(const std::string& opName, bool Def) {
  // Must differ from the stored values 0 and 1, so that a switch never saved gives the caller's
  // default while one saved as closed gives false.
  constexpr int kMissing = 3;
  int value = prefs().getInt("L" + num(currentLevel()) + "OP" + opName, kMissing);
  if (value == 1) return true;
  if (value == kMissing) return Def;
  return false;
}

// ---- completions due

namespace {
std::string completionsDueKey(int level) { return "CompletionsDue" + num(level); }
}

void GameInfoDataManager::markCompletionDue(const std::string& name) {
  // Checked first so that marking the same object twice leaves one entry.
  if (!completionDue(name)) appendToList(completionsDueKey(currentLevel()), name);
}

void GameInfoDataManager::clearCompletionDue(const std::string& name) {
  const std::string key = completionsDueKey(currentLevel());
  if (!removeFromList(key, name)) return;
  // The key goes with its last name, so a level with nothing due leaves no empty entry behind.
  if (readList(key).empty()) prefs().deleteKey(key);
}

std::string GameInfoDataManager::completionsDue() { return readList(completionsDueKey(currentLevel())); }

// Whole names only: one object's path can begin another's.
bool GameInfoDataManager::completionDue(const std::string& name) {
  // Commas around both sides force a whole-name match: for the list "box/lid", the text
  // ",box/lid," does not contain ",box,", so "box" is not due.
  return ("," + readList(completionsDueKey(currentLevel())) + ",").find("," + name + ",") != std::string::npos;
}

// ---- cabinets (the list key has the room before the level)

std::string GameInfoDataManager::GetAllGuiziName(int level, int cru_scene) {
  return readList("GuiziState" + num(cru_scene) + num(level));
}

void GameInfoDataManager::SetAllGuiziName(int level, int cru_scene, const std::string& str) {
  prefs().setString("GuiziState" + num(cru_scene) + num(level), str);
}

void GameInfoDataManager::ChangeGuiZiState(const std::string& guiziName, int cru_scene, bool open) {
  int level = currentLevel();
  // The list key has room then level, the flag key level then room: room 2 of level 5 uses
  // "GuiziState25" and "L52" plus the name. deleLevelData relies on both orders.
  std::string list = "GuiziState" + num(cru_scene) + num(level);
  if (!listed(list, guiziName) && !appendToList(list, guiziName)) return;
  prefs().setInt("L" + num(level) + num(cru_scene) + guiziName, open ? 1 : 0);
}

bool GameInfoDataManager::GetGuiZiState(const std::string& guiziName, int cru_scene) {
  int level = currentLevel();
  // An unlisted cabinet counts as closed without its flag being read.
  if (!listed("GuiziState" + num(cru_scene) + num(level), guiziName)) return false;
  return prefs().getInt("L" + num(level) + num(cru_scene) + guiziName, 0) == 1;
}

// ---- hotspot lists

std::string GameInfoDataManager::GetAllCanOpenName(int level, int sceneIndex) {
  return readList("AllCanOpenName" + num(sceneIndex) + num(level));
}
void GameInfoDataManager::SetAllCanOpenName(int level, int sceneIndex, const std::string& str) {
  prefs().setString("AllCanOpenName" + num(sceneIndex) + num(level), str);
}
void GameInfoDataManager::addCanOpenName(const std::string& name, int sceneIndex) {
  // The three hotspot lists have no flags beside them; being listed is the whole state, so the
  // reset only has to delete the list key.
  appendToList("AllCanOpenName" + num(sceneIndex) + num(currentLevel()), name);
}

std::string GameInfoDataManager::GetAllDontCanOpenName(int level, int sceneIndex) {
  return readList("AllDontCanOpenName" + num(sceneIndex) + num(level));
}
void GameInfoDataManager::SetAllDontCanOpenName(int level, int sceneIndex, const std::string& str) {
  prefs().setString("AllDontCanOpenName" + num(sceneIndex) + num(level), str);
}
void GameInfoDataManager::addDontCanOpenName(const std::string& name, int sceneIndex) {
  appendToList("AllDontCanOpenName" + num(sceneIndex) + num(currentLevel()), name);
}

std::string GameInfoDataManager::GetAllShowOBJName(int level, int sceneIndex) {
  return readList("AllShowOBJName" + num(sceneIndex) + num(level));
}
void GameInfoDataManager::SetAllShowOBJName(int level, int sceneIndex, const std::string& str) {
  prefs().setString("AllShowOBJName" + num(sceneIndex) + num(level), str);
}
void GameInfoDataManager::addAllShowOBJName(const std::string& name, int sceneIndex) {
  appendToList("AllShowOBJName" + num(sceneIndex) + num(currentLevel()), name);
}

// ---- placement spots

std::string GameInfoDataManager::GetAllPutItemName(int sceneIndex, int level) {
  return readList("AllPutItemName" + num(sceneIndex) + num(levelOr(level, kCurrentLevel)));
}

void GameInfoDataManager::SetAllPutItemName(const std::string& str, int sceneIndex, int level) {
  prefs().setString("AllPutItemName" + num(sceneIndex) + num(levelOr(level, kCurrentLevel)), str);
}

void GameInfoDataManager::ChangePutItemState(const std::string& ItemName, int sceneIndex, bool isPut) {
  int level = currentLevel();
  std::string list = "AllPutItemName" + num(sceneIndex) + num(level);
  // As with switches, the name is listed before the flag is written, so the reset can reach it.
  if (!listed(list, ItemName) && !appendToList(list, ItemName)) return;
  prefs().setInt("L" + num(level) + "PutItemState_" + num(sceneIndex) + ItemName, isPut ? 1 : 0);
}

bool GameInfoDataManager::GetPutItemState(const std::string& ItemName, int sceneIndex) {
  int level = currentLevel();
  if (!listed("AllPutItemName" + num(sceneIndex) + num(level), ItemName)) return false;
  return prefs().getInt("L" + num(level) + "PutItemState_" + num(sceneIndex) + ItemName, 0) == 1;
}

// ---- pickups

std::string GameInfoDataManager::GetAllGetItemName(int level) {
  return readList("AllGetItemName" + num(levelOr(level, kCurrentLevel)));
}

void GameInfoDataManager::SetAllGetItemName(const std::string& str, int level) {
  prefs().setString("AllGetItemName" + num(levelOr(level, kCurrentLevel)), str);
}

void GameInfoDataManager::ChangeGetItemState(const std::string& ItemName, bool isGet) {
  int level = currentLevel();
  std::string list = "AllGetItemName" + num(level);
  if (!listed(list, ItemName) && !appendToList(list, ItemName)) return;
  // False only makes the name known. It writes no 0, so a pickup once taken stays taken until the
  // level is reset.
  if (isGet) prefs().setInt("L" + num(level) + "GetItemState_" + ItemName, 1);
}

bool GameInfoDataManager::GetGetItemState(const std::string& ItemName) {
  int level = currentLevel();
  if (!listed("AllGetItemName" + num(level), ItemName)) return false;
  return prefs().getInt("L" + num(level) + "GetItemState_" + ItemName, 0) == 1;
}

// ---- inventory

void GameInfoDataManager::saveInventory(const std::string& itemName) {
  appendToList("Inventory" + num(currentLevel()), itemName);
}

std::string GameInfoDataManager::GetInventory() { return readList("Inventory" + num(currentLevel())); }

bool GameInfoDataManager::useInventory(const std::string& itemName) {
  // True only when the item was really there, so the result tells the caller whether something was
  // used up.
  return removeFromList("Inventory" + num(currentLevel()), itemName);
}

void GameInfoDataManager::saveDontDestoryInventory(const std::string& itemName) {
  appendToList("DontDestoryInventory" + num(currentLevel()), itemName);
}

std::string GameInfoDataManager::GetDontDestoryInventory(int level) {
  return readList("DontDestoryInventory" + num(levelOr(level, kCurrentLevelCarried)));
}

bool GameInfoDataManager::deleDontDestoryInventory(int level, const std::string& itemName) {
  // Takes the level as given; the marker for the current level is not translated here, unlike in
  // GetDontDestoryInventory.
  return removeFromList("DontDestoryInventory" + num(level), itemName);
}

bool GameInfoDataManager::useDontDestoryInventory(const std::string& itemName) {
  // Carried items are stored under the level they were found in, so levels are tried from 1
  // upwards. The first list that holds the item gives it up and later levels keep theirs.
  for (int level = 1; level <= GameManager::Max_level; ++level)
    if (deleDontDestoryInventory(level, itemName)) return true;
  return false;
}

std::string GameInfoDataManager::GetAllDontDestoryInventory() {
  std::string all;
  for (int level = 1; level <= GameManager::Max_level; ++level) {
    std::string list = GetDontDestoryInventory(level);
    // Empty levels are skipped so that no stray commas get into the joined text: lists "a", "" and
    // "b" give "a,b".
    if (list.empty()) continue;
    all = all.empty() ? list : all + "," + list;
  }
  return all;
}

std::string GameInfoDataManager::deleData(const std::string& oldData, const std::string& seleData) {
  std::string kept;
  size_t begin = 0;
  while (true) {
    size_t comma = oldData.find(',', begin);
    std::string piece = oldData.substr(begin, comma == std::string::npos ? std::string::npos : comma - begin);
    // Compares whole pieces and drops every match: "key,coin,key" without "key" gives "coin". The
    // order of the rest is kept.
    if (piece != seleData) kept = kept.empty() ? piece : kept + "," + piece;
    // The last piece has no comma after it, so the test comes after that piece has been handled.
    if (comma == std::string::npos) break;
    begin = comma + 1;
  }
  return kept;
}

// ---- level reset

void GameInfoDataManager::deleteListedEntries(const std::string& listKey, const std::string& entryPrefix) {
  std::string list = readList(listKey);
  size_t begin = 0;
  // The bound includes list.size() because the end counts as a comma. For "a,b" begin goes 0, 2, 4
  // and stops past size 3; an empty list makes one pass, whose empty name is skipped.
  while (begin <= list.size()) {
    size_t comma = list.find(',', begin);
    if (comma == std::string::npos) comma = list.size();
    std::string name = list.substr(begin, comma - begin);
    if (!name.empty()) prefs().deleteKey(entryPrefix + name);
    begin = comma + 1;
  }
}

// Wipes what is saved for one level. Wherever a list leads to flags, the flags go first and the
// list after them; deleting the list first would leave nothing to find the flags by.
void GameInfoDataManager::deleLevelData(int level) {
  ed::Preferences& p = prefs();
  const std::string L = "L" + num(level);
  for (int n = 1; n <= kFlagsPerRoom; ++n) p.deleteKey(L + "_GetItem" + num(n));
  p.deleteKey("isPassLevel" + num(level));
  p.deleteKey("Inventory" + num(level));
  p.deleteKey("DontDestoryInventory" + num(level));

  for (int s = 1; s <= kResetScenes; ++s) {
    // Room before level, as in the list keys written above: room 2 of level 5 gives "25".
    const std::string sl = num(s) + num(level);
    for (int n = 1; n <= kFlagsPerRoom; ++n) {
      p.deleteKey(L + "_OverGuiZi" + num(s) + num(n));
      p.deleteKey(L + "_GuiZiOpen" + num(s) + num(n));
      p.deleteKey(L + "_OverEvent" + num(s) + num(n));
    }
    p.deleteKey("AllCanOpenName" + sl);
    // The prefix must match the flag key of ChangeGuiZiState, level then room, which is the
    // reverse of sl.
    deleteListedEntries("GuiziState" + sl, L + num(s));
    p.deleteKey("GuiziState" + sl);
    p.deleteKey("AllDontCanOpenName" + sl);
    p.deleteKey("AllShowOBJName" + sl);
    // Here the room follows the fixed word, as in ChangePutItemState: "L5PutItemState_2" plus the
    // name.
    deleteListedEntries("AllPutItemName" + sl, L + "PutItemState_" + num(s));
    p.deleteKey("AllPutItemName" + sl);
  }

  std::string pickups = readList("AllGetItemName" + num(level));
  ed::Log::info(pickups);
  // Pickups and switches are kept per level without a room, so they are cleared once, outside the
  // room loop.
  deleteListedEntries("AllGetItemName" + num(level), L + "GetItemState_");
  p.deleteKey("AllGetItemName" + num(level));

  deleteListedEntries("allOPState" + num(level), L + "OP");
  p.deleteKey("allOPState" + num(level));
  p.deleteKey(completionsDueKey(level));
}
