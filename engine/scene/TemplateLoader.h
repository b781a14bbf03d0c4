#pragma once
// Builds node trees from JSON templates and clones live subtrees.
//
// A template node: { "name", "active", "rect": {"pos":[x,y], "size":[w,h], "scale":[sx,sy],
// "rot":deg, "pivot":[px,py]}, "components": [{"type": "Image", <fields>…}], "children": […] }.
// A child may be { "template": "Prefabs/public/tipPanel", … }: the nested template is built
// there, and the entry's own name / active / rect / component fields override it; an entry in
// its "children" whose name matches an existing child merges into that child.
// Reference fields are node paths relative to the component's node, resolved once the whole tree
// exists. Problems are logged as "file:line: what" and the rest of the template still loads.
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace ed {

class Node;
class Component;
struct FieldInfo;

struct TemplateProblem {
  std::string file;
  int line;
  std::string message;  // begins with "Class.field: " when a field's value is at fault
  std::string field = {};  // that "Class.field"
  std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

// Where a template set a component's field (the last place, when a nesting template overrides
// it), for checks that run once the whole tree exists.
struct FieldSource {
  Component* component;
  const FieldInfo* field;
  std::string file;
  int line;
};

struct ComponentSource {
  Component* component;
  std::string file;
  int line;  // of its "type"
};

struct TemplateInspection {
  Node* root = nullptr;  // detached; the caller destroys it
  std::vector<TemplateProblem> problems;
  std::vector<FieldSource> fields;
  std::vector<ComponentSource> components;
};

class TemplateLoader {
 public:
  // Instantiates the template at resource PATH under PARENT (nullptr: the scene). The tree is
  // built detached and attached whole, so awake/onEnable run in tree order after every
  // reference is resolved. Answers nullptr (logged) when the template is missing or unreadable.
  static Node* instantiate(const std::string& path, Node* parent);
  static Node* instantiate(const Json& doc, const std::string& sourceName, Node* parent);
  // Builds without attaching and reports every problem instead of logging it (the linter).
  static std::vector<TemplateProblem> check(const std::string& path);
  // As check, but keeps the built tree and says where each field was set.
  static TemplateInspection inspect(const std::string& path);
  // Copies ORIGINAL's subtree with every registered field; references into the copied subtree
  // point at the copy.
  static Node* clone(Node* original, Node* parent);
};

}  // namespace ed
