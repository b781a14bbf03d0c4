/*
 * Creates the nodes for simple test UI: a root with a canvas, coloured boxes and text. Callers
 * nest the results by passing one node as the parent of the next.
 */
#include "engine/sdk/TestWidgets.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ed::sdk {

Node* TestWidgets::canvasRoot(World& world, const char* name, int sortOrder) {
  Node* node = world.createNode(name);
  node->rect.size = Canvas::referenceSize();
  node->addComponent<Canvas>()->sortOrder = sortOrder;
  world.dontDestroyOnLoad(node);
  return node;
}

Node* TestWidgets::box(World& world, Node* parent, const std::string& name, Vec2 position, Vec2 size, Color color,
                       bool catchesTaps) {
  Node* node = world.createNode(name, parent);
  node->rect.position = position;
  node->rect.size = size;
  auto* image = node->addComponent<Image>();
  image->color = color;
  image->raycastTarget = catchesTaps;
  return node;
}

Text* TestWidgets::label(World& world, Node* parent, const std::string& text, Vec2 position, Vec2 size, int fontSize,
                         Color color) {
  Node* node = world.createNode("Text", parent);
  node->rect.position = position;
  node->rect.size = size;
  auto* t = node->addComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = "MiddleCenter";
  // A label can cover its whole parent, as "Buy" does at 220 by 72 on a box of that size; were it
  // a raycast target, a raycast would return the text node instead of the box.
  t->raycastTarget = false;
  return t;
}

}  // namespace ed::sdk
