#include "game/rooms/DueCompletions.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/log/Log.h"
#include "game/core/GameInfoDataManager.h"
#include "game/rooms/NameList.h"
#include "game/rooms/baseGuizi.h"
#include "game/rooms/gameSceneManager.h"
#include "game/rooms/scenePanel_common.h"
#include "game/services/PanelManager.h"

namespace {

// The close-up a due completion was decided in: the view its object's path runs through.
std::string viewOf(const std::string& objectPath) {
  const std::string root = PanelManager::kPanelRoot + "/";
  if (objectPath.rfind(root, 0) != 0) return {};
  return objectPath.substr(root.size(), objectPath.find('/', root.size()) - root.size());
}

void finishIn(ed::Node* view) {
  std::vector<baseGuizi*> objects;
  view->getComponentsInChildren(objects, true);
  for (baseGuizi* object : objects) {
    if (!object->completionDue()) continue;
    object->GetOBJ();
    // Its room or panel is not built yet: it stays due, for when it is.
    if (!object->CallObjName.empty() && !object->CallObj) continue;
    ed::Log::info("DueCompletions: " + object->node()->path() + " completes as its room is entered");
    object->OtherCheck();
  }
}

}  // namespace

void DueCompletions::finishFor(scenePanel_common& room) {
  const std::string due = GameInfoDataManager::GetInstance()->completionsDue();
  if (due.empty()) return;
  PanelManager* panels = PanelManager::GetInstance();
  const std::vector<std::string> targets = room.targets();
  std::set<std::string> views;
  for (const std::string& object : NameList::split(due))
    if (std::string view = viewOf(object); std::find(targets.begin(), targets.end(), view) != targets.end())
      views.insert(view);
  for (const std::string& view : views) {
    // Only over the room itself, and never for a close-up that is built already: that one
    // completes as it opens, as it always has.
    if (panels->panelList.empty() || panels->panelList.back().get() != room.node()) return;
    if (panels->GetPanel(view)) continue;
    ed::Node* closeUp = panels->Load(gameSceneManager::panelPath(), view, false);
    if (!closeUp) continue;
    finishIn(closeUp);
    // A recipe that opens the door has closed the close-up already, as it would on screen.
    if (!panels->panelList.empty() && panels->panelList.back().get() == closeUp) panels->lastPanel(true);
  }
}
