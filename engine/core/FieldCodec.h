/*
 * Maps C++ field types to template JSON, with one FieldCodec specialization per kind of type,
 * chosen at compile time and sharing one static interface. read checks the JSON and reports a
 * mismatch through FieldContext, while a node reference queues an assignment that runs once the
 * tree exists. DEFER is the caller's way back to the field at that later time, and lists wrap it
 * so that an element is reached by its index. copy takes a RefRemap because references, alone or
 * in lists, may have to point into the clone.
 */
#pragma once
// How each supported field type is read from a template, copied into a clone and written out.
// Supported: bool, int, float, std::string, Vec2, Color, Ref<Node>, Ref<C> of a component C,
// std::vector of any of these, and a plain Json value.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace ed {

namespace detail {
std::string describeMismatch(const Json& v, const char* expected);
bool readColor(const Json& v, Color& out);
Json nodePathJson(const Node* from, const Node* to);
}  // namespace detail

// Declared without a body, so a field of an unsupported type fails to compile. The second
// parameter gives the arithmetic specialization a place for its enable_if.
template <class M, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static std::string typeName() { return "bool"; }
  static Json schema() { return typed("boolean"); }
  template <class Defer>
  static bool read(const Json& v, bool& out, Node*, FieldContext& ctx, Defer) {
    if (v.isBool()) return out = v.asBool(), true;
    if (v.isNumber()) return out = v.asNumber() != 0, true;  // 0/1 as designers sometimes write
    ctx.problem(detail::describeMismatch(v, "bool"));
    return false;
  }
  static void copy(const bool& s, bool& d, const RefRemap&) { d = s; }
  static Json write(const bool& v, const Node*) { return Json::boolean(v); }
  // Builds {"type": t}. Other codecs call it for their own schemas, so it has to stay accessible
  // here.
  static Json typed(const char* t) {
    Json j = Json::object();
    j.set("type", Json::string(t));
    return j;
  }
};

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> && !std::is_same_v<M, bool>>> {
  // The integral types handled here are all called "int" and the floating ones "float", whatever
  // their width.
  static std::string typeName() { return std::is_integral_v<M> ? "int" : "float"; }
  static Json schema() { return FieldCodec<bool>::typed(std::is_integral_v<M> ? "integer" : "number"); }
  template <class Defer>
  static bool read(const Json& v, M& out, Node*, FieldContext& ctx, Defer) {
    if (!v.isNumber()) {
      ctx.problem(detail::describeMismatch(v, typeName().c_str()));
      return false;
    }
    const double d = v.asNumber();
    if constexpr (std::is_integral_v<M>) {
      // Converting a fraction truncates and one out of range is undefined: refuse both.
      if (d != std::floor(d)) {
        ctx.problem("expected a whole number, found " + v.dump());
        return false;
      }
      // The upper bound is max + 1 with "<" because the largest 64-bit value has no exact double:
      // it rounds up to 2^63, and "<= max" would let 2^63 through. For a 32-bit int the bound is
      // 2147483648, so 2147483647 passes and 2147483648 is refused.
      if (!(d >= double(std::numeric_limits<M>::min()) && d < double(std::numeric_limits<M>::max()) + 1.0)) {
        ctx.problem(v.dump() + " is out of range for " + typeName());
        return false;
      }
    }
    out = static_cast<M>(d);
    return true;
  }
  static void copy(const M& s, M& d, const RefRemap&) { d = s; }
  static Json write(const M& v, const Node*) { return Json::number(double(v)); }
};

template <>
struct FieldCodec<std::string> {
  static std::string typeName() { return "string"; }
  static Json schema() { return FieldCodec<bool>::typed("string"); }
  template <class Defer>
  static bool read(const Json& v, std::string& out, Node*, FieldContext& ctx, Defer) {
    if (v.isString()) return out = v.asString(), true;
    // The text comes from the parsed number, not from the template's spelling: 12 gives "12", but
    // 007 gives "7", so ids with leading zeros must be quoted.
    if (v.isNumber()) return out = v.dump(), true;  // ids written as numbers read as their text
    ctx.problem(detail::describeMismatch(v, "string"));
    return false;
  }
  static void copy(const std::string& s, std::string& d, const RefRemap&) { d = s; }
  static Json write(const std::string& v, const Node*) { return Json::string(v); }
};

template <>
struct FieldCodec<Vec2> {
  static std::string typeName() { return "vec2"; }
  static Json schema() { return FieldCodec<bool>::typed("array"); }
  template <class Defer>
  static bool read(const Json& v, Vec2& out, Node*, FieldContext& ctx, Defer) {
    if (v.isArray() && v.size() == 2 && v.items()[0].isNumber() && v.items()[1].isNumber()) {
      out = {float(v.items()[0].asNumber()), float(v.items()[1].asNumber())};
      return true;
    }
    ctx.problem(detail::describeMismatch(v, "vec2 [x, y]"));
    return false;
  }
  static void copy(const Vec2& s, Vec2& d, const RefRemap&) { d = s; }
  static Json write(const Vec2& v, const Node*) {
    Json j = Json::array();
    j.push(Json::number(v.x));
    j.push(Json::number(v.y));
    return j;
  }
};

template <>
struct FieldCodec<Color> {
  static std::string typeName() { return "color"; }
  // An empty schema accepts any value, as a colour may be a string or an array; read does the real
  // check.
  static Json schema() { return Json::object(); }
  template <class Defer>
  static bool read(const Json& v, Color& out, Node*, FieldContext& ctx, Defer) {
    if (detail::readColor(v, out)) return true;
    ctx.problem(detail::describeMismatch(v, "color \"#rrggbb(aa)\" or [r, g, b, a]"));
    return false;
  }
  static void copy(const Color& s, Color& d, const RefRemap&) { d = s; }
  static Json write(const Color& c, const Node*) {
    // Writes the array form with alpha even if the colour was read from hex; readColor takes both.
    Json j = Json::array();
    for (float f : {c.r, c.g, c.b, c.a}) j.push(Json::number(f));
    return j;
  }
};

// References are node paths relative to the component's node, resolved after the whole tree
// exists; a component reference takes the first component of its type on that node.
template <class T>
struct FieldCodec<Ref<T>> {
  static std::string typeName() {
    if constexpr (std::is_same_v<T, Node>) return "node";
    else return "ref";
  }
  // Allows null next to a path, because an unset reference is written as null and read back as
  // one.
  static Json schema() {
    Json j = Json::object();
    Json types = Json::array();
    types.push(Json::string("string"));
    types.push(Json::string("null"));
    j.set("type", types);
    return j;
  }
  template <class Defer>
  static bool read(const Json& v, Ref<T>& out, Node*, FieldContext& ctx, Defer defer) {
    if (v.isNull()) return out = nullptr, true;
    if (!v.isString()) {
      ctx.problem(detail::describeMismatch(v, "node path"));
      return false;
    }
    // OUT is not touched yet: the node may not exist until the whole tree is built. The closure
    // keeps DEFER, not the address of OUT, so the owner finds the slot again when the path
    // resolves. True therefore means the path was accepted, not that it leads to a node; an
    // unresolved path later sets the slot to null.
    ctx.deferNode(v.asString(), [defer](Node* n) {
      defer([n](Ref<T>& slot) {
        if constexpr (std::is_same_v<T, Node>) slot = n;
        else slot = n ? n->getComponent<T>() : nullptr;
      });
    });
    return true;
  }
  static void copy(const Ref<T>& s, Ref<T>& d, const RefRemap& remap) {
    if constexpr (std::is_same_v<T, Node>) {
      d = remap.map(s.get());
    } else {
      T* c = s.get();
      // Has to come before the node lookup below, which dereferences C.
      if (!c) return void(d = nullptr);
      Node* mapped = remap.map(c->node());
      // An unchanged node lies outside the copied subtree, so the clone shares the original's
      // reference.
      if (mapped == c->node()) return void(d = s);
      // the same index among that node's components of this type
      d = nullptr;
      // Counts the components of type T ahead of C. If C is the second T on its node, INDEX is 1;
      // the loop over the copy passes its first T and takes the next. Other component types do not
      // count, and D stays null if the copy has too few.
      int index = 0;
      for (auto& comp : c->node()->components()) {
        if (comp.get() == c) break;
        if (dynamic_cast<T*>(comp.get())) ++index;
      }
      for (auto& comp : mapped->components())
        if (auto* t = dynamic_cast<T*>(comp.get()); t && index-- == 0) return void(d = t);
    }
  }
  static Json write(const Ref<T>& v, const Node* from) {
    if constexpr (std::is_same_v<T, Node>) return detail::nodePathJson(from, v.get());
    else return detail::nodePathJson(from, v ? v->node() : nullptr);
  }
};

// A free-form JSON value, for components that carry a small description of their own (the
// Animator's states and keyframes).
template <>
struct FieldCodec<Json> {
  static std::string typeName() { return "json"; }
  static Json schema() { return Json::object(); }
  template <class Defer>
  static bool read(const Json& v, Json& out, Node*, FieldContext&, Defer) {
    out = v;
    return true;
  }
  static void copy(const Json& s, Json& d, const RefRemap&) { d = s; }
  static Json write(const Json& v, const Node*) { return v; }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static std::string typeName() { return "list:" + FieldCodec<E>::typeName(); }
  static Json schema() {
    Json j = FieldCodec<bool>::typed("array");
    j.set("items", FieldCodec<E>::schema());
    return j;
  }
  template <class Defer>
  static bool read(const Json& v, std::vector<E>& out, Node* node, FieldContext& ctx, Defer defer) {
    if (!v.isArray()) {
      ctx.problem(detail::describeMismatch(v, typeName().c_str()));
      return false;
    }
    // Sized before any element is read, so out[i] exists for the element codecs and the later
    // assignments have a slot to fill.
    out.assign(v.size(), E{});
    for (size_t i = 0; i < v.size(); ++i) {
      // Turns "assign to this element" into "assign to element i of the list", and hands that to
      // the outer DEFER. In a list of lists the wrappers stack, one index per level. The bounds
      // check covers a list that has become shorter by the time the path resolves.
      auto elementDefer = [defer, i](auto assign) {
        defer([assign, i](std::vector<E>& list) {
          if (i < list.size()) assign(list[i]);
        });
      };
      // The result is ignored on purpose of position: a bad element reports its problem and keeps
      // its default value, while the others are still read and keep their indexes.
      FieldCodec<E>::read(v.items()[i], out[i], node, ctx, elementDefer);
    }
    return true;
  }
  // Copies element by element so that each reference in the list goes through REMAP; assigning the
  // whole vector would leave them pointing at the originals.
  static void copy(const std::vector<E>& s, std::vector<E>& d, const RefRemap& remap) {
    d.assign(s.size(), E{});
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<E>::copy(s[i], d[i], remap);
  }
  static Json write(const std::vector<E>& v, const Node* from) {
    Json j = Json::array();
    for (auto& e : v) j.push(FieldCodec<E>::write(e, from));
    return j;
  }
};

}  // namespace ed
