/*
 * Turns JSON templates into node trees, checks them and copies live trees. A Build walks the
 * document recursively: node creates or nests, fill applies the members, and fields hands each
 * value to its FieldInfo with the Build as context. References to other nodes are only collected
 * on the way and resolved once the tree is complete; finish then attaches the root. Most bad
 * entries are reported and skipped, so one mistake does not stop the rest. Cloning does not go
 * through JSON: it copies the nodes first and the components second.
 */
#include "engine/scene/TemplateLoader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>

#include "engine/core/ClassInfo.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace ed {
namespace {

// Counts templates inside templates, not children inside children: children are built at their
// parent's depth, and only nestedTemplate adds 1.
constexpr int kMaxNesting = 16;
// Nesting multiplies: a template that nests one with three copies of another, and so on, grows
// as a power. Far beyond any room, far below what exhausts memory.
constexpr int kMaxNestedTemplates = 4000;

// Keeps the file and line where the reference was written, because the Build has moved on to other
// places by the time it is resolved.
struct PendingRef {
  Ref<Node> from;
  std::string path;
  std::function<void(Node*)> assign;
  std::string file;
  int line;
};

// Holds the state of one build. The field readers see it only as a FieldContext and pass no
// location, so the current file, line, node and field must be set before each read.
class Build : public FieldContext {
 public:
  explicit Build(bool logProblems) : logProblems_(logProblems) {}

  std::vector<TemplateProblem> problems;
  bool recordFields = false;
  std::vector<FieldSource> fieldSources;
  std::vector<ComponentSource> componentSources;

  void problem(const std::string& message) override { report(currentLine_, fieldPrefix_ + message, currentField_); }

  void deferNode(const std::string& path, std::function<void(Node*)> assign) override {
    refs_.push_back({Ref<Node>(currentNode_), path, std::move(assign), file_, currentLine_});
  }

  void report(int line, const std::string& message, const std::string& field = {}) {
    TemplateProblem p{file_, line, message, field};
    if (logProblems_) Log::error(p.text());
    problems.push_back(std::move(p));
  }

  // A node entry creates a node (or builds a nested template) and fills it.
  Node* node(const Json& entry, Node* parent, int depth) {
    if (!entry.isObject()) {
      report(entry.line(), std::string("a node must be an object, not ") + entry.typeName());
      return nullptr;
    }
    Node* n = nullptr;
    // The nested template comes back fully filled, and the fill below then applies this entry's
    // own members on top of it. That order is what makes them overrides. If nesting fails, the
    // entry is dropped along with its children.
    if (const Json* nested = entry.get("template")) {
      n = nestedTemplate(*nested, depth);
      if (!n) return nullptr;
    } else {
      const Json* name = entry.get("name");
      n = World::current().createDetached(name && name->isString() ? name->asString() : "node");
    }
    if (parent) n->setParent(parent);
    fill(*n, entry, depth);
    return n;
  }

  // Must run after the whole tree is built, so that a path can lead to a node written later in the
  // document. An assign is called even when nothing was found, with null; an empty path means null
  // and is not reported.
  void resolveRefs() {
    for (auto& r : refs_) {
      Node* from = r.from.get();
      Node* target = from ? from->find(r.path) : nullptr;
      if (!target && !r.path.empty()) {
        TemplateProblem p{r.file, r.line, "reference \"" + r.path + "\" does not resolve"};
        if (logProblems_) Log::error(p.text());
        problems.push_back(std::move(p));
      }
      r.assign(target);
    }
    refs_.clear();
  }

  std::string file_;

 private:
  Node* nestedTemplate(const Json& pathValue, int depth) {
    if (!pathValue.isString()) {
      report(pathValue.line(), "\"template\" must be a resource path");
      return nullptr;
    }
    const std::string& path = pathValue.asString();
    // The chain holds the enclosing files and file_ the current one. If A nests B and B nests A,
    // the chain is [A] while B is built, so the second A is refused. Using one template twice side
    // by side is fine, as its entry is popped in between.
    if (std::find(chain_.begin(), chain_.end(), path) != chain_.end() || path == file_) {
      report(pathValue.line(), "template \"" + path + "\" includes itself");
      return nullptr;
    }
    if (depth >= kMaxNesting) {
      report(pathValue.line(), "templates nested too deeply");
      return nullptr;
    }
    // Counts over the whole build and is never lowered. Number 4000 is still built; number 4001
    // gives the one report, and later ones are left out silently.
    if (++nestedCount_ > kMaxNestedTemplates) {
      if (nestedCount_ == kMaxNestedTemplates + 1)
        report(pathValue.line(), "more than " + std::to_string(kMaxNestedTemplates) + " nested templates; the rest are left out");
      return nullptr;
    }
    auto doc = Resources::loadTemplate(path);
    if (!doc) {
      report(pathValue.line(), "template \"" + path + "\" is missing or unreadable");
      return nullptr;
    }
    chain_.push_back(file_);
    std::string outerFile = file_;
    // Problems and sources found inside the nested template must name its file. The outer name
    // comes back afterwards, since the caller goes on to fill the overrides written there.
    file_ = path;
    Node* n = node(*doc, nullptr, depth + 1);
    file_ = outerFile;
    chain_.pop_back();
    return n;
  }

  // Applies only the members that are present and leaves the rest of the node alone, so it serves
  // both for a new node and for overriding one that a nested template brought.
  void fill(Node& n, const Json& entry, int depth) {
    for (auto& [key, value] : entry.members()) {
      currentLine_ = value.line();
      if (key == "name") {
        if (value.isString()) n.setName(value.asString());
        else report(value.line(), "\"name\" must be text");
      } else if (key == "active") {
        if (value.isBool()) n.setActive(value.asBool());
        else report(value.line(), "\"active\" must be true or false");
      } else if (key == "rect") {
        rect(n, value);
      } else if (key == "components") {
        components(n, value);
      } else if (key == "children") {
        children(n, value, depth);
      } else if (key != "template" && key != "//") {
        report(value.line(), "unknown node member \"" + key + "\"");
      }
    }
  }

  // Writes both numbers or neither: on a malformed value the problem is reported and out keeps
  // what it had.
  bool vec2(const Json& v, Vec2& out) {
    if (v.isArray() && v.size() == 2 && v.items()[0].isNumber() && v.items()[1].isNumber()) {
      out = {float(v.items()[0].asNumber()), float(v.items()[1].asNumber())};
      return true;
    }
    report(v.line(), "expected [x, y]");
    return false;
  }

  // A negative side would draw the picture mirrored across the whole screen: it becomes 0.
  void size(Node& n, const Json& v) {
    // Stops here for a malformed value, which vec2 has already reported. A size of [-5, 20] goes
    // on and becomes [0, 20].
    if (!vec2(v, n.rect.size) || (n.rect.size.x >= 0 && n.rect.size.y >= 0)) return;
    report(v.line(), "rect size must not be negative; drawn as 0");
    n.rect.size = {std::max(n.rect.size.x, 0.0f), std::max(n.rect.size.y, 0.0f)};
  }

  void rect(Node& n, const Json& r) {
    if (!r.isObject()) return report(r.line(), "\"rect\" must be an object");
    for (auto& [key, v] : r.members()) {
      if (key == "pos") vec2(v, n.rect.position);
      else if (key == "size") size(n, v);
      else if (key == "scale") vec2(v, n.rect.scale);
      else if (key == "pivot") vec2(v, n.rect.pivot);
      else if (key == "rot" && v.isNumber()) n.rect.rotation = float(v.asNumber());
      else report(v.line(), "unknown or malformed rect member \"" + key + "\"");
    }
  }

  void components(Node& n, const Json& list) {
    if (!list.isArray()) return report(list.line(), "\"components\" must be a list");
    for (auto& entry : list.items()) {
      const Json* type = entry.get("type");
      if (!type || !type->isString()) {
        report(entry.line(), "a component needs a \"type\"");
        continue;
      }
      const ClassInfo* info = Registry::instance().find(type->asString());
      if (!info || !info->create) {
        report(type->line(), "unknown component type \"" + type->asString() + "\"");
        continue;
      }
      // a nested template's component of the same type is overridden, not duplicated
      Component* c = nullptr;
      // The search also sees components attached earlier from this same list, so two entries of
      // one type fill one component.
      for (auto& existing : n.components())
        if (&existing->classInfo() == info) c = existing.get();
      if (!c) {
        c = n.attach(info->create());
        // Recorded only on creation, so the source stays the place that first wrote the component,
        // not a later override.
        if (recordFields) componentSources.push_back({c, file_, type->line()});
      }
      fields(*c, *info, entry);
    }
  }

  void fields(Component& c, const ClassInfo& info, const Json& entry) {
    for (auto& [key, value] : entry.members()) {
      if (key == "type" || key == "//") continue;
      currentLine_ = value.line();
      if (key == "enabled") {
        if (value.isBool()) c.setEnabled(value.asBool());
        continue;
      }
      const FieldInfo* f = info.field(key);
      if (!f) {
        report(value.line(), info.name + " has no field \"" + key + "\"");
        continue;
      }
      // The reader may call problem or deferNode, which take the node, the field name and the
      // message prefix from here.
      currentNode_ = c.node();
      currentField_ = info.name + "." + key;
      fieldPrefix_ = currentField_ + ": ";
      f->read(c, value, *this);
      fieldPrefix_.clear();
      if (recordFields) recordField(c, f, value.line());
      // Checked after the read, so a missing resource is reported but the field keeps its value.
      // An empty text is not looked up.
      if (!f->resourceKind.empty() && value.isString() && !value.asString().empty()) {
        std::string path = f->resourcePrefix + value.asString();
        if (!Resources::exists(path, Resources::kindByName(f->resourceKind)))
          report(value.line(), currentField_ + ": " + f->resourceKind + " \"" + path + "\" not found", currentField_);
      }
      currentField_.clear();
    }
  }

  // A nesting template's override replaces the nested template's value: keep the last place.
  void recordField(Component& c, const FieldInfo* f, int line) {
    // If a nested template's value went in at index 3, the override finds 3 again and replaces
    // that record with its own file and line.
    auto [it, fresh] = fieldIndex_.try_emplace({&c, f}, fieldSources.size());
    if (fresh) fieldSources.push_back({&c, f, file_, line});
    else fieldSources[it->second] = {&c, f, file_, line};
  }

  // Entries merge only into children that were there before the list: the children a nested
  // template brought. Siblings written side by side with one name stay separate nodes.
  void children(Node& n, const Json& list, int depth) {
    if (!list.isArray()) return report(list.line(), "\"children\" must be a list");
    // Taken before the loop adds nodes. If the nested template brought one child \"icon\", then
    // entries \"icon\", \"label\", \"label\" fill the first and create two new nodes. This relies
    // on new children being added after the brought ones.
    const size_t brought = n.childCount();
    for (auto& entry : list.items()) {
      const Json* name = entry.get("name");
      Node* existing = nullptr;
      if (name && name->isString() && !entry.get("template"))
        for (size_t i = 0; i < brought && !existing; ++i)
          if (n.child(i)->name() == name->asString()) existing = n.child(i);
      if (existing) fill(*existing, entry, depth);
      else node(entry, &n, depth);
    }
  }

  bool logProblems_;
  int currentLine_ = 0;
  std::string fieldPrefix_;  // names the field whose value is being read
  std::string currentField_;
  Node* currentNode_ = nullptr;
  std::vector<PendingRef> refs_;
  std::vector<std::string> chain_;  // the files nesting the one being built
  int nestedCount_ = 0;
  std::map<std::pair<const Component*, const FieldInfo*>, size_t> fieldIndex_;
};

// The last step of building and cloning: until here the tree has no parent. Without a given parent
// it goes under the scene root of the current world.
Node* finish(Node* root, Node* parent) {
  if (!root) return nullptr;
  root->setParent(parent ? parent : World::current().sceneRoot());
  return root;
}

}  // namespace

Node* TemplateLoader::instantiate(const std::string& path, Node* parent) {
  auto doc = Resources::loadTemplate(path);
  if (!doc) {
    Log::error("template not found or unreadable: " + path);
    return nullptr;
  }
  return instantiate(*doc, path, parent);
}

// Returns null only when the root itself cannot be built. Other problems are logged and the rest
// of the tree is still returned.
Node* TemplateLoader::instantiate(const Json& doc, const std::string& sourceName, Node* parent) {
  Build build(true);
  build.file_ = sourceName;
  Node* root = build.node(doc, nullptr, 0);
  build.resolveRefs();
  return finish(root, parent);
}

// Finds problems by really building the tree, which is destroyed again without ever being
// attached.
std::vector<TemplateProblem> TemplateLoader::check(const std::string& path) {
  TemplateInspection built = inspect(path);
  if (built.root) World::current().destroyImmediate(built.root);
  // A member of a local is not moved on return by itself, so the move avoids copying the list.
  return std::move(built.problems);
}

// Collects problems instead of logging them and returns the root unattached, for the caller to
// destroy. The field and component sources point at components of that tree, so they are of use
// only while it exists.
TemplateInspection TemplateLoader::inspect(const std::string& path) {
  Build build(false);
  build.recordFields = true;
  build.file_ = path;
  auto doc = Resources::loadTemplate(path);
  if (!doc) return {nullptr, {{path, 0, "missing or malformed JSON"}}, {}, {}};
  Node* root = build.node(*doc, nullptr, 0);
  build.resolveRefs();
  return {root, std::move(build.problems), std::move(build.fieldSources), std::move(build.componentSources)};
}

namespace {

class CloneMap : public RefRemap {
 public:
  std::unordered_map<const Node*, Node*> copies;
  // A node inside the cloned tree maps to its copy; one outside maps to itself, so the clone goes
  // on referring to the same outside node.
  Node* map(Node* original) const override {
    auto it = copies.find(original);
    return it == copies.end() ? original : it->second;
  }
};

Node* copyNodes(Node* original, CloneMap& map) {
  Node* copy = World::current().createDetached(original->name());
  copy->rect = original->rect;
  copy->setActive(original->activeSelf());
  map.copies[original] = copy;
  for (Node* child : original->children()) copyNodes(child, map)->setParent(copy);
  return copy;
}

// Needs the map complete, because a field may refer to any node of the tree, including one visited
// later. That is why copyNodes runs over the whole tree first.
void copyComponents(Node* original, const CloneMap& map) {
  Node* copy = map.copies.at(original);
  for (auto& c : original->components()) {
    const ClassInfo& info = c->classInfo();
    // A type without a create function cannot be built, so the copy goes without that component.
    if (!info.create) continue;
    Component* dup = copy->attach(info.create());
    dup->setEnabled(c->enabled());
    for (const FieldInfo* f : info.allFields()) f->copy(*c, *dup, map);
  }
  for (Node* child : original->children()) copyComponents(child, map);
}

}  // namespace

// With no parent given, the copy goes under the scene root, not beside the original.
Node* TemplateLoader::clone(Node* original, Node* parent) {
  if (!original) return nullptr;
  CloneMap map;
  Node* copy = copyNodes(original, map);
  copyComponents(original, map);
  return finish(copy, parent);
}

}  // namespace ed
