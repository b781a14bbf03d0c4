#pragma once
// Scenes are templates under assets/scenes/ whose top-level children become the scene's roots.
#include <string>

namespace ed {

class World;

class SceneLoader {
 public:
  static void instantiateScene(World& world, const std::string& name);
};

}  // namespace ed
