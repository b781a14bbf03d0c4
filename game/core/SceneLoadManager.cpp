#include "game/core/SceneLoadManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/resources/PicturesAhead.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplatePictures.h"
#include "game/core/GameManager.h"

void SceneLoadManager::describe(ed::ClassBuilder<SceneLoadManager>& c) {
  c.handler("onLoadeOver", &SceneLoadManager::onLoadeOver);
}
ED_REGISTER(SceneLoadManager, "");

const char* SceneLoadManager::sceneFor(int level) {
  return level > GameManager::Max_level || level <= 0 ? "home" : "gameScene";
}

void SceneLoadManager::start() {
  // The scene we came from is gone; nothing it loaded needs to stay cached.
  ed::Resources::clearCache();
  decodeTheLevelAhead();
  startRoutine(chooseAfterWait());
}

// A level opens on its first view: its pictures, and those of the views it leads to, are decoded
// during the loading screen's second, so the level's first frames do not wait for them.
void SceneLoadManager::decodeTheLevelAhead() {
  auto* ahead = world().service<ed::PicturesAhead>();
  if (!ahead || std::string(sceneFor(GameManager::cur_level)) != "gameScene") return;
  std::string folder = "game" + std::to_string(GameManager::cur_level) + "/scene/";
  ahead->decodeAhead(ed::TemplatePictures::reachable(folder, {{"scene1"}, {}, {}, {}}));
}

ed::Routine SceneLoadManager::chooseAfterWait() {
  co_await ed::WaitSeconds{kWaitSeconds};
  world().loadScene(sceneFor(GameManager::cur_level));
}

void SceneLoadManager::onLoadeOver() {
  if (GameManager::cur_level > 0)
    world().loadScene("gameScene");
  else if (GameManager::cur_level < 0)
    world().loadScene("home");
}
