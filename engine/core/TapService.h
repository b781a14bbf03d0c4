#pragma once
// Taps as a player would: at a node's on-screen centre or at canvas coordinates, through the
// event system (a covered or inactive node is not tappable). Installed by the input layer.
#include <string>

#include "engine/core/Math.h"

namespace ed {

class Node;

class TapService {
 public:
  virtual ~TapService() = default;
  // False with WHY when the node cannot be tapped (inactive, covered, off screen).
  virtual bool tap(Node& node, std::string& why) = 0;
  virtual void tapAt(Vec2 canvasPoint) = 0;
};

}  // namespace ed
