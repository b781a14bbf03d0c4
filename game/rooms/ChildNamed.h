#pragma once
// Names that come from templates, saved data or the selected item pick a direct child by its
// exact name, never a path: "a/../b" in a list must not reach another part of the tree.
#include <string>

#include "engine/core/Node.h"

inline ed::Node* childNamed(const ed::Node* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (ed::Node* c : parent->children())
    if (c->name() == name) return c;
  return nullptr;
}
