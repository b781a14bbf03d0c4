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

// What a text field refers to besides a resource. Declared next to the field in describe(), so
// the linter resolves it, the schema offers completions and tools can label states with it.
enum class LinkKind {
  None,
  Panel,     // a scene panel of the level: template "game" + level + "/scene/" + value
  Handler,   // a handler of a component on the node the link lives in
  Flag,      // a flag, by name, of a component on the node the link lives in ("isOver18")
  Item,      // an item: picture "item/" + value and a row of the item table in every language
  NodePath,  // a node path relative to the node the link lives in
  Hotspots,  // hotspot numbers ("3,12"): children "btn_" + number of the node the link lives in
  Text,      // a text id of the table named by `in` ("OtherInfo", "GameTip", "talkInfo")
  Font,      // the name of a bitmap font that some MyFont fills
};

const char* linkKindName(LinkKind kind);

struct FieldLink {
  LinkKind kind = LinkKind::None;
  // Handler, Flag, NodePath, Hotspots: the field of the same component that names the scene
  // panel the link lives in; empty: the component's own node. Text: the table.
  std::string in;
  std::string prefix;               // written before the value ("openGuiziRoot/")
  std::vector<std::string> then;    // NodePath: the path goes on with each of these fields' values
  std::string countField;           // Item: the value names items value + 1 … value + count
  std::string unless;               // the link does not hold while this bool field is true
  bool list = false;                // the value is a "," separated list
};

struct FieldInfo {
  std::string name;
  std::string typeName;  // "bool", "int", "float", "string", "vec2", "color", "node", "ref:Image", "list:int", …
  Json schema;           // JSON Schema of the value, for editors
  std::string resourceKind;    // "picture", "sound", "template", "text" when the text names a resource
  std::string resourcePrefix;  // written before the value to make the resource path ("music/")
  FieldLink link;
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
  std::vector<std::string> flags;  // flags this class answers by name (a scene panel's "isOver18")
  // What the class's own code names, declared with it so the linter checks each placed instance:
  struct Call {
    std::string handler;  // called by name …
    std::string path;     // … on the node at this path from the component's node ("../..")
  };
  std::vector<Call> calls;
  std::vector<std::string> nodes;   // node paths its code looks up under its node ("show/1")
  std::vector<std::string> panels;  // scene panels of the level its code looks up ("scene2")

  bool isA(const std::string& className) const;
  const FieldInfo* field(const std::string& fieldName) const;      // own or a base's
  const HandlerInfo* handler(const std::string& handlerName) const;  // own or a base's
  std::vector<const FieldInfo*> allFields() const;                  // base fields first
  bool hasFlag(const std::string& flagName) const;                   // own or a base's
};

class Registry {
 public:
  static Registry& instance();
  void add(ClassInfo info);
  const ClassInfo* find(const std::string& name) const;
  std::vector<const ClassInfo*> all() const;
  // What is wrong with the registered classes themselves (a base class nobody registered).
  // The program refuses to start while this is not empty.
  std::vector<std::string> problems() const;

 private:
  void link() const;
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::unordered_map<std::string, ClassInfo*> byName_;
  mutable bool linked_ = false;
};

}  // namespace ed
