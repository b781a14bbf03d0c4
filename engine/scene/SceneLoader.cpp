#include "engine/scene/SceneLoader.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLoader.h"

namespace ed {
namespace {

const bool installed = [] {
  World::setSceneBuilder(&SceneLoader::instantiateScene);
  return true;
}();

}  // namespace

void SceneLoader::instantiateScene(World& world, const std::string& name) {
  auto doc = Resources::loadTemplate("scenes/" + name);
  if (!doc) {
    Log::error("scene not found: " + name);
    return;
  }
  // Build the whole scene detached so references between its roots resolve, then let each root
  // go live in order.
  Node* holder = world.createDetached("<loading " + name + ">");
  TemplateLoader::instantiate(*doc, "scenes/" + name, holder);
  Node* container = holder->child(0);
  if (container) {
    std::vector<Ref<Node>> roots(container->children().begin(), container->children().end());
    for (auto& r : roots)
      if (Node* n = r.get()) n->setParent(world.sceneRoot());
  }
  world.destroyImmediate(holder);
}

}  // namespace ed
