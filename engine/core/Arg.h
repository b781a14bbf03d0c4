#pragma once
// The one optional argument of a call by name: none, bool, int, float, text or a node.
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace ed {

class Node;

using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<Node>>;

enum class ArgKind { None, Bool, Int, Float, String, Node };

inline ArgKind argKind(const Arg& a) { return static_cast<ArgKind>(a.index()); }
const char* argKindName(ArgKind kind);

}  // namespace ed
