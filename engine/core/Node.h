#pragma once
// A node of the scene graph: a name, ordered children, active flags, a rect transform and
// components. Nodes are owned by their World; user code holds Node* only within a frame and
// Ref<Node> for anything longer.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ed {

class World;

class Node : public Object {
 public:
  ~Node() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // ---- hierarchy
  Node* parent() const { return parent_; }
  const std::vector<Node*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Node* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Keeps the local rect; activation callbacks run when the effective active state changes.
  void setParent(Node* parent);
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsLastSibling();
  void setAsFirstSibling();
  bool isChildOf(const Node* ancestor) const;  // self counts
  // "a/b/c" by exact names, ".." steps up, "" or "." is this node; inactive nodes are found too.
  Node* find(std::string_view path) const;
  std::string path() const;  // from the root of its scene, for log lines

  // ---- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // ---- transform
  RectTransform rect;
  Vec2 worldPosition() const;  // pivot position in canvas space (ignores rotation of ancestors)
  Vec2 worldScale() const;

  // ---- components
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* addComponent(const std::string& typeName);  // nullptr (logged) for unknown types
  template <class T>
  T* addComponent() {
    return static_cast<T*>(attach(std::make_unique<T>()));
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* getComponent(const std::string& typeName) const;  // by registered name or a base's
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Node* c : children_)
      if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Node* c : children_) c->getComponentsInChildren<T>(out, includeInactive);
  }
  Component* attach(std::unique_ptr<Component> component);

  // ---- calls by name
  // Calls handler NAME on every component of this node that registered it (base classes
  // included). No receiver: one error line.
  void sendMessage(const std::string& name, const Arg& arg = {});
  // Same, but no receiver is fine (the caller only offers the call).
  bool trySendMessage(const std::string& name, const Arg& arg = {});

  World& world() const { return *world_; }
  bool destroyPending() const { return destroyPending_; }
  bool persistent() const;

 private:
  friend class World;
  Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
  void refreshActive(bool parentActive);
  void detach();

  World* world_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool destroying_ = false;
};

template <class T>
T* Component::getComponent() const {
  return node_ ? node_->getComponent<T>() : nullptr;
}

}  // namespace ed
