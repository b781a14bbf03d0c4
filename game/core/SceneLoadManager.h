#pragma once
// The loading scene's director: after a second on screen it opens the game scene, or the home
// scene when GameManager::cur_level asks for home (above Max_level, 0 or below, or 122). On the way
// to a level it has the pictures of the level's first views decoded meanwhile.
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class SceneLoadManager : public ed::Component {
  ED_COMPONENT(SceneLoadManager)

 public:
  static constexpr float kWaitSeconds = 1;

  static void describe(ed::ClassBuilder<SceneLoadManager>& c);
  void start() override;

  // The choice without the wait: a level above 0 opens the game scene, below 0 home, 0 nothing.
  void onLoadeOver();

  // The scene the loading scene leads to for LEVEL: "home" or "gameScene".
  static const char* sceneFor(int level);

 private:
  ed::Routine chooseAfterWait();
  void decodeTheLevelAhead();
};
