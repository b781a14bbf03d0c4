#pragma once
// The pictures templates draw, read from their JSON without building them: every picture field
// (and each item's picture) of their components, at the size the node is drawn (its rect's size
// times its own and its parents' scales), through nested templates. From the view on screen, the
// views a player can reach come in the number of taps they are away: what the player holds opens
// first, then the views its panel fields (and its code) lead to, the pop-ups that open over any view, the views under it on the way
// back, and so on; the folder's other views follow.
#include <string>
#include <vector>

#include "engine/resources/PicturesAhead.h"

namespace ed {

class TemplatePictures {
 public:
  struct From {
    std::vector<std::string> shown;   // the view on screen, then those under it, top down
    std::vector<std::string> next;    // views the one on screen also leads to (those its code opens)
    std::vector<std::string> popups;  // templates by full path that can open over any view
    // Templates by full path that open over any view at one tap and are there to be opened (what
    // the items in the bar open when selected): right after the view on screen, before the views
    // it leads to, so that the ones further on never crowd them out of what is decoded ahead.
    std::vector<std::string> inHand;
  };
  // The pictures of the views of FOLDER (templates FOLDER + name) reachable from FROM's shown
  // view through panel fields, and of its pop-ups, each picture once, nearest first; then those
  // of the folder's other views, by name.
  static std::vector<PictureUse> reachable(const std::string& folder, const From& from);
  // The pictures of one template and the panels it names.
  struct Found {
    std::vector<PictureUse> pictures;
    std::vector<std::string> panels;
  };
  static Found of(const std::string& templatePath);
};

}  // namespace ed
