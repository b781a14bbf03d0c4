#include "game/core/SceneLoadManager.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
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
  startRoutine(chooseAfterWait());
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
