/*
 * Keeps the table of component classes and answers lookups that follow inheritance. Registry::add
 * stores a description, and the next lookup turns base names into base pointers through link().
 * The ClassInfo queries then walk those pointers from the class up to its root, so they see
 * inherited entries only once the registry has linked, as it has for entries handed out by find
 * and all.
 */
#include "engine/core/ClassInfo.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace ed {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Node: return "node";
  }
  return "?";
}

const char* linkKindName(LinkKind kind) {
  switch (kind) {
    case LinkKind::None: return "none";
    case LinkKind::Panel: return "panel";
    case LinkKind::Handler: return "handler";
    case LinkKind::Flag: return "flag";
    case LinkKind::Item: return "item";
    case LinkKind::NodePath: return "node";
    case LinkKind::Hotspots: return "hotspots";
    case LinkKind::Text: return "text";
    case LinkKind::Font: return "font";
  }
  return "?";
}

bool ClassInfo::isA(const std::string& className) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c->name == className) return true;
  return false;
}

// The nearest class wins: a field declared again in a derived class hides the base's. The pointer
// leads into that class's own vector.
const FieldInfo* ClassInfo::field(const std::string& fieldName) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (auto& f : c->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

const HandlerInfo* ClassInfo::handler(const std::string& handlerName) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (auto& h : c->handlers)
      if (h.name == handlerName) return &h;
  return nullptr;
}

bool ClassInfo::hasFlag(const std::string& flagName) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (std::find(c->flags.begin(), c->flags.end(), flagName) != c->flags.end()) return true;
  return false;
}

// Collects the chain from this class up to the root, then goes through it backwards: with C
// derived from B and B from A, the fields come out as A's, B's, C's.
std::vector<const FieldInfo*> ClassInfo::allFields() const {
  std::vector<const ClassInfo*> chain;
  for (const ClassInfo* c = this; c; c = c->base) chain.push_back(c);
  std::vector<const FieldInfo*> out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->fields) out.push_back(&f);
  return out;
}

Registry& Registry::instance() {
  static Registry registry;
  return registry;
}

void Registry::add(ClassInfo info) {
  if (find(info.name)) {
    Log::error("class registered twice: " + info.name);
    return;
  }
  classes_.push_back(std::make_unique<ClassInfo>(std::move(info)));
  // The key comes from the stored entry because INFO has been moved from. Each entry has its own
  // heap allocation, so these pointers and the base pointers survive growth of classes_.
  byName_[classes_.back()->name] = classes_.back().get();
  // Classes may register in any order: the next lookup links again, so a base added after its
  // derived class is still found.
  linked_ = false;
}

void Registry::link() const {
  if (linked_) return;
  for (auto& c : classes_) {
    c->base = nullptr;
    if (c->baseName.empty()) continue;
    auto it = byName_.find(c->baseName);
    // An unknown base leaves the pointer null, which is what problems() looks for.
    if (it != byName_.end()) c->base = it->second;
  }
  linked_ = true;
}

std::vector<std::string> Registry::problems() const {
  link();
  std::vector<std::string> out;
  for (auto& c : classes_)
    if (!c->baseName.empty() && !c->base) out.push_back("class " + c->name + " names the unknown base class \"" + c->baseName + "\"");
  return out;
}

const ClassInfo* Registry::find(const std::string& name) const {
  link();
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> Registry::all() const {
  link();
  std::vector<const ClassInfo*> out;
  for (auto& c : classes_) out.push_back(c.get());
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
  return out;
}

}  // namespace ed
