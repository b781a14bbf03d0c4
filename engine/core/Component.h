#pragma once
// Base of every component. Lifecycle, in the order content relies on:
// awake (first activation after creation) → onEnable (every activation, also the first, before
// start) → start (once, before the first update) → update (each frame) / fixedUpdate (each
// 0.02 s step) → onDisable → onDestroy.
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ed {

class Node;
class World;
template <class T>
class ClassBuilder;

class Component : public Object {
 public:
  ~Component() override = default;

  Node* node() const { return node_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  virtual const ClassInfo& classInfo() const = 0;
  const std::string& typeName() const { return classInfo().name; }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

  // Calls the handler METHOD of this component by name after SECONDS of game time (and then
  // every RATE seconds). Pending calls die with the component.
  void invoke(const std::string& method, float seconds);
  void invokeRepeating(const std::string& method, float seconds, float rate);
  void cancelInvoke();
  void cancelInvoke(const std::string& method);
  bool isInvoking(const std::string& method) const;

  // Runs ROUTINE from the next frame on; it stops when this component dies or its node is
  // deactivated.
  void startRoutine(Routine routine);
  void stopAllRoutines();

  template <class T>
  T* getComponent() const;

  // Components with no fields of their own inherit this empty description.
  template <class B>
  static void describe(B&) {}

 private:
  friend class Node;
  friend class World;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
};

template <class T>
struct ClassSlot {
  static inline const ClassInfo* info = nullptr;
};

}  // namespace ed

// Inside a component class: ED_COMPONENT(scenePanel_common)
#define ED_COMPONENT(T)                                                            \
 public:                                                                           \
  const ::ed::ClassInfo& classInfo() const override { return *::ed::ClassSlot<T>::info; } \
                                                                                   \
 private:
