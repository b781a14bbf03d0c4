#include "engine/core/FieldCodec.h"

#include <cstdlib>

namespace ed::detail {

std::string describeMismatch(const Json& v, const char* expected) {
  return std::string("expected ") + expected + ", found " + v.typeName();
}

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool readColor(const Json& v, Color& out) {
  if (v.isArray() && (v.size() == 3 || v.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v.items()[i].isNumber()) return false;
      c[i] = float(v.items()[i].asNumber());
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  const std::string& s = v.asString();
  if (!v.isString() || s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
  float c[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i + 1 < s.size(); i += 2, ++k) {
    int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    c[k] = float(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

// The relative path from FROM to TO, as templates write references.
Json nodePathJson(const Node* from, const Node* to) {
  if (!to || !from) return Json();
  std::string up;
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
