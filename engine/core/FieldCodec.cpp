/*
 * Holds the parts of the field codecs that need no template: mismatch messages, colours in array
 * or hex form, and node references written as relative paths.
 */
#include "engine/core/FieldCodec.h"

#include <cstdlib>

#include "engine/core/HexColor.h"

namespace ed::detail {

std::string describeMismatch(const Json& v, const char* expected) {
  return std::string("expected ") + expected + ", found " + v.typeName();
}

bool readColor(const Json& v, Color& out) {
  if (v.isArray() && (v.size() == 3 || v.size() == 4)) {
    // Alpha stays 1 when only three numbers are given. OUT stays untouched if an entry is not a
    // number.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v.items()[i].isNumber()) return false;
      c[i] = float(v.items()[i].asNumber());
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  std::optional<Color> hex = v.isString() ? colorFromHex(v.asString()) : std::nullopt;
  if (hex) out = *hex;
  return hex.has_value();
}

// The relative path from FROM to TO, as templates write references.
Json nodePathJson(const Node* from, const Node* to) {
  if (!to || !from) return Json();
  std::string up;
  // Climbs from FROM until BASE holds TO, adding "../" per step. From a/b to a/c, b does not hold
  // c but a does, giving "../c"; for a itself the trailing slash is cut, giving "..". Nodes
  // without a common ancestor give null.
  for (const Node* base = from; base; base = base->parent()) {
    if (to->isChildOf(base)) {
      std::string down;
      for (const Node* n = to; n != base; n = n->parent()) down = n->name() + (down.empty() ? "" : "/" + down);
      if (up.empty()) return Json::string(down.empty() ? "." : down);
      return Json::string(down.empty() ? up.substr(0, up.size() - 1) : up + down);
    }
    up += "../";
  }
  return Json();
}

}  // namespace ed::detail
