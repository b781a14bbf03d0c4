#pragma once
// The root, plain boxes and labels the SDK stand-ins draw their test adverts and store dialog with.
#include <string>

#include "engine/core/Math.h"

namespace ed {
class Node;
class Text;
class World;
}  // namespace ed

namespace ed::sdk {

class TestWidgets {
 public:
  // A persistent root NAME covering the canvas, drawn above the game's own at SORTORDER.
  static Node* canvasRoot(World& world, const char* name, int sortOrder);
  // A coloured box named NAME under PARENT; CATCHESTAPS keeps taps from the widgets beneath.
  static Node* box(World& world, Node* parent, const std::string& name, Vec2 position, Vec2 size, Color color,
                   bool catchesTaps = true);
  // A centred line of text under PARENT that lets taps through to it.
  static Text* label(World& world, Node* parent, const std::string& text, Vec2 position, Vec2 size, int fontSize,
                     Color color = {1, 1, 1, 1});
};

}  // namespace ed::sdk
