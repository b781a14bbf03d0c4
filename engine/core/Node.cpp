/*
 * Keeps the scene graph consistent: it moves nodes between parents, orders siblings, resolves
 * paths, tracks activation and passes calls by name to components. A change of parent or of a
 * node's own flag ends in refreshActive, which compares the new effective state with the stored
 * one and hands the components to the world for their callbacks. Parent links and child lists are
 * raw pointers updated together here, while the loops that run callbacks walk Ref snapshots, since
 * a callback may destroy or move what is being walked.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace ed {

Node::~Node() = default;

void Node::detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Node::setParent(Node* parent) {
  if (parent == parent_ || destroying_) return;
  // isChildOf counts the node itself, so this also refuses to make a node its own parent. A cycle
  // would make the upward walks over parent_ endless.
  if (parent && parent->isChildOf(this)) {
    Log::error("setParent: " + name_ + " cannot become a child of its own descendant");
    return;
  }
  detach();
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  // Without a parent the argument is false, so a node taken out of the tree becomes inactive in
  // the hierarchy whatever its own flag says.
  refreshActive(parent && parent->activeInHierarchy_);
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal, so the index counts positions without this node: among A, B, C,
  // moving A to 1 gives B, A, C, and a huge index means the end.
  index = std::clamp(index, 0, int(s.size()));
  s.insert(s.begin() + index, this);
}

void Node::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Node::setAsFirstSibling() { setSiblingIndex(0); }

bool Node::isChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

Node* Node::find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so leading or doubled slashes change nothing. Stepping up from a
    // root yields null and ends the loop.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      at = at->parent_;
      continue;
    }
    const Node* next = nullptr;
    // The first child of that name is taken for good; a later namesake is not tried if the rest of
    // the path fails.
    for (Node* c : at->children_)
      if (c->name_ == part) {
        next = c;
        break;
      }
    at = next;
  }
  return const_cast<Node*>(at);
}

std::string Node::path() const {
  std::string p = name_;
  // Stops before the topmost ancestor, so the name of the scene root is left out: c under b under
  // a gives "a/b/c".
  for (const Node* n = parent_; n && n->parent_; n = n->parent_) p = n->name_ + "/" + p;
  return p;
}

void Node::setActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  refreshActive(parent_ && parent_->activeInHierarchy_);
}

// Brings activeInHierarchy in line with the parent and runs the activation callbacks of every
// node whose effective state changes: components of a node before its children, in order.
void Node::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged state ends the recursion, so the subtree below a child that is switched off
  // itself is not visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Ref<Node> self(this);
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& c : comps) {
    Component* comp = c.get();
    if (!comp || !self) continue;
    if (activeInHierarchy_ != now) return;  // a callback flipped us back; that call finished the job
    if (now) {
      world_->activated(comp);
    } else {
      world_->stopRoutines(comp);  // a deactivated node's routines end, as with any engine
      world_->deactivated(comp);
    }
  }
  // The last component's callback may also have destroyed this node or flipped its state, which
  // the test inside the loop would miss.
  if (!self || activeInHierarchy_ != now) return;
  std::vector<Ref<Node>> kids(children_.begin(), children_.end());
  for (auto& k : kids)
    if (Node* kid = k.get(); kid && kid->parent_ == this) kid->refreshActive(activeInHierarchy_);
}

Vec2 Node::worldPosition() const {
  // Recurses up to the root. With a parent at x 100, scale 2, width 100 and pivot x 0, the centre
  // is 100 + 0.5 * 100 * 2 = 200, and a child at x 10 lands at 220.
  if (!parent_) return rect.position;
  Vec2 s = parent_->worldScale();
  Vec2 p = parent_->worldPosition();
  // the parent's pivot is offset from its centre by (0.5 - pivot) * size
  Vec2 centre{p.x + (0.5f - parent_->rect.pivot.x) * parent_->rect.size.x * s.x,
              p.y + (0.5f - parent_->rect.pivot.y) * parent_->rect.size.y * s.y};
  return {centre.x + rect.position.x * s.x, centre.y + rect.position.y * s.y};
}

Vec2 Node::worldScale() const {
  Vec2 s = rect.scale;
  for (const Node* n = parent_; n; n = n->parent_) s = {s.x * n->rect.scale.x, s.y * n->rect.scale.y};
  return s;
}

Component* Node::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner, the table slot and the list entry must be in place before activation: activated
  // takes a Ref and reads the node, and awake may look for its siblings.
  c->node_ = this;
  world_->objects().add(c);
  components_.push_back(std::move(component));
  if (activeInHierarchy_) world_->activated(c);
  return c;
}

Component* Node::addComponent(const std::string& typeName) {
  const ClassInfo* info = Registry::instance().find(typeName);
  if (!info || !info->create) {
    Log::error("addComponent: unknown component type " + typeName + " on " + path());
    return nullptr;
  }
  return attach(info->create());
}

Component* Node::getComponent(const std::string& typeName) const {
  for (auto& c : components_)
    if (c->classInfo().isA(typeName)) return c.get();
  return nullptr;
}

bool Node::trySendMessage(const std::string& name, const Arg& arg) {
  bool received = false;
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c) continue;
    if (const HandlerInfo* h = c->classInfo().handler(name)) {
      // Finding a handler counts as received, whatever the handler then does.
      received = true;
      h->call(*c, arg);
    }
  }
  return received;
}

void Node::sendMessage(const std::string& name, const Arg& arg) {
  if (!trySendMessage(name, arg)) Log::error("SendMessage " + name + " has no receiver! (" + path() + ")");
}

bool Node::persistent() const { return isChildOf(world_->persistentRoot()); }

}  // namespace ed
