/*
 * Scales from the remembered full-size positions, not the current ones, so repeated calls do not
 * add up: 40 at 0.5 gives 20.
 */
#include "game/menus/PanelPieces.h"

#include "engine/core/Node.h"

PanelPieces::PanelPieces(const std::vector<ed::Node*>& nodes) {
  for (ed::Node* node : nodes)
    if (node) pieces_.push_back({ed::Ref<ed::Node>(node), node->rect.position});
}

void PanelPieces::scale(float s) const {
  for (const Piece& piece : pieces_) {
    ed::Node* live = piece.node.get();
    if (!live) continue;
    live->rect.scale = {s, s};
    live->rect.position = piece.at * s;
  }
}
