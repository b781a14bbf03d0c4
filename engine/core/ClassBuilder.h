#pragma once
// The one place a component class describes itself:
//
//   void baseGuizi::describe(ed::ClassBuilder<baseGuizi>& c) {
//     c.field("完成后要打开的OBJ", &baseGuizi::完成后要打开的OBJ)
//      .handler("onOpen", &baseGuizi::onOpen);
//   }
//   ED_REGISTER(baseGuizi, "Component")
#include <cassert>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/log/Log.h"

namespace ed {

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(std::string name, std::string base) {
    info_.name = std::move(name);
    info_.baseName = std::move(base);
    if constexpr (!std::is_abstract_v<T>) info_.create = [] { return std::unique_ptr<Component>(new T()); };
  }

  template <class M, class C>
  ClassBuilder& field(const char* name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    using Codec = FieldCodec<M>;
    FieldInfo f;
    f.name = name;
    f.typeName = Codec::typeName();
    f.schema = Codec::schema();
    f.read = [member](Component& comp, const Json& v, FieldContext& ctx) {
      T* self = static_cast<T*>(&comp);
      Ref<T> ref(self);
      auto defer = [ref, member](auto assign) {
        if (T* live = ref.get()) assign(live->*member);
      };
      Codec::read(v, self->*member, comp.node(), ctx, defer);
    };
    f.copy = [member](const Component& src, Component& dst, const RefRemap& remap) {
      Codec::copy(static_cast<const T&>(src).*member, static_cast<T&>(dst).*member, remap);
    };
    f.write = [member](const Component& comp) {
      return Codec::write(static_cast<const T&>(comp).*member, comp.node());
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // Marks the field just added as naming a resource (PREFIX + value), so the linter checks
  // that it exists.
  ClassBuilder& resource(const char* kind, const char* prefix = "") {
    last().resourceKind = kind;
    last().resourcePrefix = prefix;
    return *this;
  }

  // What the field just added refers to. The linter resolves these, the schema offers them for
  // completion and tools read them back from the registry:
  //   .field("CallObjName", …).panel().unless("customPath")
  //   .field("CallOverMethod", …).handlerIn("CallObjName")
  //   .field("checkbool1", …).flagIn("checkTrans1")
  //   .field("useItems", …).items()
  //   .field("guiziPath", …).nodeIn("CallObjName")
  //   .field("Overed_Open_guizi", …).hotspotsIn("CallObjName")
  //   .field("sele1TextID", …).text("OtherInfo")
  ClassBuilder& panel() { return link(LinkKind::Panel); }
  ClassBuilder& panels() { return link(LinkKind::Panel).listed(); }
  ClassBuilder& handlerIn(const char* panelField = "") { return link(LinkKind::Handler, panelField); }
  ClassBuilder& flagIn(const char* panelField = "") { return link(LinkKind::Flag, panelField); }
  ClassBuilder& item() { return link(LinkKind::Item); }
  ClassBuilder& items() { return link(LinkKind::Item).listed(); }
  ClassBuilder& nodeIn(const char* panelField = "", const char* prefix = "") {
    link(LinkKind::NodePath, panelField);
    last().link.prefix = prefix;
    return *this;
  }
  ClassBuilder& hotspotsIn(const char* panelField = "") { return link(LinkKind::Hotspots, panelField).listed(); }
  ClassBuilder& text(const char* table) { return link(LinkKind::Text, table); }
  ClassBuilder& font() { return link(LinkKind::Font); }
  // Refinements of the link just declared.
  ClassBuilder& unless(const char* boolField) { return last().link.unless = boolField, *this; }
  ClassBuilder& followedBy(const char* field) { return last().link.then.push_back(field), *this; }
  ClassBuilder& numbered(const char* countField) { return last().link.countField = countField, *this; }

  // Flags the class answers by name (interactables name a scene panel's flags as "isOver18").
  ClassBuilder& flags(std::vector<std::string> names) {
    info_.flags.insert(info_.flags.end(), names.begin(), names.end());
    return *this;
  }
  // What the class's code names by itself, for the linter to check on every placed instance:
  // a handler it calls on a node at PATH from its own, nodes it finds under its node, scene
  // panels of the level it looks up.
  ClassBuilder& calls(const char* handler, const char* path) {
    info_.calls.push_back({handler, path});
    return *this;
  }
  ClassBuilder& needsNodes(std::vector<std::string> paths) {
    info_.nodes.insert(info_.nodes.end(), paths.begin(), paths.end());
    return *this;
  }
  ClassBuilder& needsPanels(std::vector<std::string> names) {
    info_.panels.insert(info_.panels.end(), names.begin(), names.end());
    return *this;
  }

  template <class C>
  ClassBuilder& handler(const char* name, void (C::*fn)()) {
    return add(name, ArgKind::None, [fn](Component& c, const Arg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class C>
  ClassBuilder& handler(const char* name, void (C::*fn)(bool)) {
    return add(name, ArgKind::Bool, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asNumber(a) != 0); });
  }
  template <class C>
  ClassBuilder& handler(const char* name, void (C::*fn)(int)) {
    return add(name, ArgKind::Int, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(int(asNumber(a))); });
  }
  template <class C>
  ClassBuilder& handler(const char* name, void (C::*fn)(float)) {
    return add(name, ArgKind::Float, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(float(asNumber(a))); });
  }
  template <class C>
  ClassBuilder& handler(const char* name, void (C::*fn)(const std::string&)) {
    return add(name, ArgKind::String, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asText(a)); });
  }
  template <class C>
  ClassBuilder& handler(const char* name, void (C::*fn)(std::string)) {
    return add(name, ArgKind::String, [fn](Component& c, const Arg& a) { (static_cast<T&>(c).*fn)(asText(a)); });
  }
  template <class C>
  ClassBuilder& handler(const char* name, void (C::*fn)(Node*)) {
    return add(name, ArgKind::Node, [fn](Component& c, const Arg& a) {
      const Ref<Node>* n = std::get_if<Ref<Node>>(&a);
      (static_cast<T&>(c).*fn)(n ? n->get() : nullptr);
    });
  }

  ClassInfo take() { return std::move(info_); }

 private:
  FieldInfo& last() {
    assert(!info_.fields.empty() && "a field declaration comes after its field");
    return info_.fields.back();
  }
  ClassBuilder& link(LinkKind kind, const char* in = "") {
    last().link.kind = kind;
    last().link.in = in;
    return *this;
  }
  ClassBuilder& listed() { return last().link.list = true, *this; }
  template <class Fn>
  ClassBuilder& add(const char* name, ArgKind kind, Fn fn) {
    info_.handlers.push_back({name, kind, fn});
    return *this;
  }
  static double asNumber(const Arg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* s = std::get_if<std::string>(&a)) return std::atof(s->c_str());
    return 0;
  }
  static std::string asText(const Arg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return {};
  }

  ClassInfo info_;
};

template <class T>
struct Registrar {
  Registrar(const char* name, const char* base) {
    ClassBuilder<T> builder(name, base);
    T::describe(builder);
    Registry::instance().add(builder.take());
    ClassSlot<T>::info = Registry::instance().find(name);
  }
};

}  // namespace ed

// In the class's .cpp: ED_REGISTER(open_guizi, "baseGuizi"); the base is "" for classes
// that derive from Component directly.
#define ED_REGISTER(T, BASE) static ::ed::Registrar<T> ed_registrar_##T(#T, BASE)
