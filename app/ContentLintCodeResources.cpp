/*
 * Holds the fixed lists of resources, text ids and scenes that game code asks for by itself, so
 * that a full lint run can check them next to the templates' links. Each list is a function-local
 * static, built on the first call and returned by reference. The lists carry no logic of their
 * own: checkCodeResources() in the linter decides from each entry's optional condition whether it
 * applies, and prints usedBy as the field of the finding.
 */
#include "app/ContentLintCodeResources.h"

namespace ed::app {

// Families are composed in code ("music/" + a template's sound name); their members are checked
// where the names are written, so only the literal part is declared.
const std::vector<ContentLintCodeResources::Entry>& ContentLintCodeResources::all() {
  using K = ResourceKind;
  // The values are path, kind, usedBy and, for two entries, the item that makes the resource
  // necessary; without an item the resource is required in each full run. The last character of
  // the path matters: "item/" is a family and gets no existence check, while "item/default" is
  // looked up. A single resource whose name ended in "_" would therefore go unchecked.
  static const std::vector<Entry> entries{
      {"Data/GameTip", K::Text, "GameTIshi"},
      {"Data/OtherInfo", K::Text, "otherInfo"},
      {"Data/config", K::Text, "readTipData"},
      {"Data/itemPro", K::Text, "readItemData"},
      {"Data/talkInfo", K::Text, "talkInfos"},
      {"Prefabs/public/ADPanel", K::Template, "uiManager, HomeuiManager"},
      {"Prefabs/public/EvaluatePanel", K::Template, "uiManager"},
      {"Prefabs/public/GetGoldPanel", K::Template, "uiManager"},
      {"Prefabs/public/LevelPanel", K::Template, "levelSelectButton"},
      {"Prefabs/public/NoNetPanel", K::Template, "GameManager"},
      {"Prefabs/public/PJPanel", K::Template, "scenePanel_common::openDoor"},
      {"Prefabs/public/RemoveADPanel", K::Template, "homePanel, uiManager"},
      {"Prefabs/public/WhellSurfPanel", K::Template, "uiManager"},
      {"Prefabs/public/aboutPanel", K::Template, "homePanel"},
      {"Prefabs/public/endingPanel", K::Template, "gameEnding"},
      {"Prefabs/public/messageBox", K::Template, "GameManager::showMessage"},
      {"Prefabs/public/messageBoxPanel", K::Template, "LevelPanel"},
      {"Prefabs/public/moreGamePanel", K::Template, "homePanel"},
      {"Prefabs/public/reStartGame", K::Template, "homePanel"},
      {"Prefabs/public/shopPanel", K::Template, "homePanel, LevelPanel"},
      {"Prefabs/public/storePanel", K::Template, "GameManager::showStore"},
      {"Prefabs/public/talkPanel", K::Template, "GameManager::showTalk"},
      {"Prefabs/public/tipPanel", K::Template, "GameManager::showTip"},
      {"Prefabs/public/voicePanel", K::Template, "homePanel, uiManager, HomeuiManager"},
      {"Prefabs/public/waiting", K::Template, "GameManager::showWaiting, PanelManager::showWaiting"},
      {"avatar/avatar_", K::Picture, "readMessagePanel (+ speaker code)"},
      {"fonts/counter", K::Text, "MyFont"},
      {"game1/scene/Event_ruyuanZM2", K::Template, "uiManager (item L1_1_gaiwanz)", "L1_1_gaiwanz"},
      {"game3/scene/Event_posunxj", K::Template, "uiManager (item L2_2_posunxj)", "L2_2_posunxj"},
      {"game1/scene/", K::Template, "uiManager (+ event panel)"},
      {"game3/scene/", K::Template, "uiManager (+ event panel)"},
      {"help/", K::Picture, "helpPanel (+ hint set/page)"},
      {"help/helpPanel", K::Template, "GameManager::reqHelp"},
      {"item/", K::Picture, "uiManager, common_show_zhi (+ item name)"},
      {"item/default", K::Picture, "uiManager (an item without a picture)"},
      {"music/", K::Sound, "baseGuizi, playani (+ sound name)"},
      {"music/btnCommon", K::Sound, "most panels' taps"},
      {"music/coin", K::Sound, "GameManager"},
      {"music/getItem", K::Sound, "gameSceneManager"},
      {"music/guizi", K::Sound, "baseGuizi"},
      {"music/lookItem", K::Sound, "uiManager, HomeuiManager"},
      {"music/mainMusic", K::Sound, "homePanel, gameSceneManager"},
      {"music/openDoor", K::Sound, "scenePanel_common::openDoor"},
      {"music/solved", K::Sound, "SolvedChime"},
      {"music/useItem", K::Sound, "gameSceneManager"},
      {"music/wrong", K::Sound, "WrongShake"},
      {"scenes/loading", K::Template, "gameSceneManager (its pictures ahead)"},
      {"settings/AdsSettings", K::Template, "AdInstaller"},
      {"settings/adNetwork", K::Template, "AdvertisementManager"},
      {"settings/serverAddresses", K::Template, "BuildSettings"},
      {"settings/storePages", K::Template, "BuildSettings"},
  };
  // The list lives until the program ends, so callers may keep the reference.
  return entries;
}

const std::vector<ContentLintCodeResources::Text>& ContentLintCodeResources::texts() {
  // The lambda is called on the spot, once, so the loops can fill a list that stays const
  // afterwards.
  static const std::vector<Text> ids = [] {
    std::vector<Text> out;
    // Together the two loops cover ids 1 to 27 without a gap. Each id is its own entry, so each
    // incomplete text gives its own finding that lists the languages it lacks.
    for (int id = 1; id <= 17; ++id) out.push_back({"OtherInfo", id, "the menu panels (otherInfo::getInfo)"});
    for (int id = 18; id <= 27; ++id) out.push_back({"OtherInfo", id, "the menu panels (otherInfo::getInfo)"});
    // The third value is just wording for the finding, while the fourth is the condition. It must
    // equal the registered class name exactly: the linter looks it up among the placed classes,
    // and a misspelt name would quietly switch the check off.
    out.push_back({"GameTip", 1, "level_1_daozihua", "level_1_daozihua"});
    // No class is given, so this text is required whatever the templates place.
    out.push_back({"GameTip", 8, "LevelPanel (coin shop from the level select)"});
    // The talk texts each depend on one class, so dropping that class from the templates also
    // drops the need for its text.
    out.push_back({"talkInfo", 1, "talkLevel1_1", "talkLevel1_1"});
    out.push_back({"talkInfo", 2, "level_1_daozihua", "level_1_daozihua"});
    out.push_back({"talkInfo", 3, "level_1_daozihua1", "level_1_daozihua1"});
    out.push_back({"talkInfo", 4, "level_1_daozihua2", "level_1_daozihua2"});
    out.push_back({"talkInfo", 5, "LookGuiShou", "LookGuiShou"});
    return out;
  }();
  return ids;
}

// Bare names: the linter adds the folder, so "home" is looked up as the template scenes/home.
// "loading" is also in all() as scenes/loading, so losing that template gives two findings, which
// differ in wording and are not merged as duplicates.
const std::vector<std::string>& ContentLintCodeResources::scenes() {
  static const std::vector<std::string> names{"home", "loading", "gameScene"};
  return names;
}

}  // namespace ed::app
