#pragma once
// The pictures templates draw, read from their JSON without building them: every picture field
// (and each item's picture) of their components, with the size of the node it is on, through
// nested templates. From a level's first view on, the views its panel fields lead to are
// followed, nearest first, so the pictures come in the order a player can meet them; the
// folder's other views follow.
#include <string>
#include <vector>

#include "engine/resources/PicturesAhead.h"

namespace ed {

class TemplatePictures {
 public:
  // The pictures of template FOLDER + FIRST and of every view reachable from it through panel
  // fields (templates FOLDER + value), each picture once, in the order the views are reached;
  // then those of the folder's other templates, by name. NEXT: views the first one also leads
  // to (those its code opens), reached right after it.
  static std::vector<PictureUse> reachable(const std::string& folder, const std::string& first,
                                           const std::vector<std::string>& next = {});
  // The pictures of one template and the panels it names.
  struct Found {
    std::vector<PictureUse> pictures;
    std::vector<std::string> panels;
  };
  static Found of(const std::string& templatePath);
};

}  // namespace ed
