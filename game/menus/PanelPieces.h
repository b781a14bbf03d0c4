#pragma once
// The parts of a pop-up that sit on its frame as the frame's siblings in the template (a title
// on the ribbon, a count, a button): they grow and shrink with the frame as one piece about the
// panel's centre. Scaled where each stands, a title or a button would hang beside a half-grown
// frame while it pops in or away.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ed {
class Node;
}

class PanelPieces {
 public:
  PanelPieces() = default;
  // Remembers where each of NODES (null ones left out) sits at full size.
  explicit PanelPieces(const std::vector<ed::Node*>& nodes);

  // Every piece at S times its full size, S times as far from the panel's centre.
  void scale(float s) const;
  bool empty() const { return pieces_.empty(); }

 private:
  struct Piece {
    ed::Ref<ed::Node> node;
    ed::Vec2 at;
  };
  std::vector<Piece> pieces_;
};
