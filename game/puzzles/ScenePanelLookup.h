#pragma once
// How the level scripts find the scene panel whose flags they follow: by name on the panel stack,
// optionally remembered in the script's own CallObj (a remembered panel that has been destroyed
// is looked up again). A panel that is not open logs "没有找到需要调用的物体".
#include <string>

#include "engine/core/Ref.h"

namespace ed {
class Node;
}
class scenePanel_common;

class ScenePanelLookup {
 public:
  static scenePanel_common* find(const std::string& name, ed::Ref<ed::Node>* remembered = nullptr);
};
