#pragma once
// The class registry: each component class describes itself once (type name, base, fields,
// handlers). That one table drives template loading, cloning, the linter, the schema export and
// calls by name; nothing else reflects.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Json.h"

namespace ed {

class Component;
class Node;

// Resolves node and component references after a whole template exists, and maps references
// inside a copied subtree onto the copy.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // Called once the tree is complete with the node at PATH relative to the component's node
  // (nullptr when it does not resolve; the context logs that).
  virtual void deferNode(const std::string& path, std::function<void(Node*)> assign) = 0;
  virtual void problem(const std::string& message) = 0;
};

class RefRemap {
 public:
  virtual ~RefRemap() = default;
  // The copy of ORIGINAL when it lies inside the copied subtree, else ORIGINAL itself.
  virtual Node* map(Node* original) const = 0;
};

struct FieldInfo {
  std::string name;
  std::string typeName;  // "bool", "int", "float", "string", "vec2", "color", "node", "ref:Image", "list:int", …
  Json schema;           // JSON Schema of the value, for editors
  std::string resourceKind;  // "picture", "sound", "template", "text" when the text names a resource
  std::function<void(Component&, const Json&, FieldContext&)> read;
  std::function<void(const Component&, Component&, const RefRemap&)> copy;
  std::function<Json(const Component&)> write;
};

struct HandlerInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Arg&)> call;
};

struct ClassInfo {
  std::string name;
  std::string baseName;
  const ClassInfo* base = nullptr;  // linked when the registry is first used
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;

  bool isA(const std::string& className) const;
  const FieldInfo* field(const std::string& fieldName) const;      // own or a base's
  const HandlerInfo* handler(const std::string& handlerName) const;  // own or a base's
  std::vector<const FieldInfo*> allFields() const;                  // base fields first
};

class Registry {
 public:
  static Registry& instance();
  void add(ClassInfo info);
  const ClassInfo* find(const std::string& name) const;
  std::vector<const ClassInfo*> all() const;

 private:
  void link() const;
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, ClassInfo*> byName_;
  mutable bool linked_ = false;
};

}  // namespace ed
