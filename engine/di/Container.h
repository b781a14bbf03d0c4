#pragma once
// The smallest container the game needs: single instances bound to their own type (and, where
// the class is Initializable, to that interface), built from constructor arguments given at
// binding time, either eagerly at start() or on first resolve.
//
// Ownership: the container owns every instance it builds and destroys them in reverse order of
// creation.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/Initializable.h"
#include "engine/di/Installer.h"

namespace ed::di {

class Container {
 public:
  template <class T>
  class BindingBuilder;

  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container();

  void install(Installer& installer) { installer.InstallBindings(*this); }

  // Binds T as one instance reached as T and as every container interface it implements.
  template <class T>
  BindingBuilder<T> bindInterfacesAndSelfTo();

  // Builds every eager binding and every Initializable one (its start-up work needs an
  // instance) in the order bound, then runs their Initialize() in the same order. A second
  // call does nothing.
  void start();
  bool started() const { return started_; }

  // The instance bound to T, built now if it was bound lazily; null when T is not bound.
  template <class T>
  T* resolve() {
    for (auto& b : bindings_)
      if (b.type == std::type_index(typeid(T))) return static_cast<T*>(instanceOf(b));
    return nullptr;
  }

 private:
  struct Binding {
    std::type_index type;
    std::function<std::shared_ptr<void>()> make;
    std::function<Initializable*(void*)> asInitializable;  // empty when T is not Initializable
    bool eager = false;
    std::shared_ptr<void> instance;
  };

  void* instanceOf(Binding& binding);

  std::vector<Binding> bindings_;
  std::vector<std::shared_ptr<void>> creationOrder_;
  bool started_ = false;
};

template <class T>
class Container::BindingBuilder {
 public:
  BindingBuilder(Container& container, size_t index) : container_(container), index_(index) {}

  // The constructor arguments, copied now and passed at construction.
  template <class... Args>
  BindingBuilder& withArguments(Args... args) {
    binding().make = [args...]() -> std::shared_ptr<void> { return std::make_shared<T>(args...); };
    return *this;
  }

  // Built at start() rather than on first use.
  BindingBuilder& nonLazy() {
    binding().eager = true;
    return *this;
  }

 private:
  Binding& binding() { return container_.bindings_[index_]; }
  Container& container_;
  size_t index_;
};

template <class T>
Container::BindingBuilder<T> Container::bindInterfacesAndSelfTo() {
  Binding b{typeid(T), {}, {}, false, nullptr};
  if constexpr (std::is_default_constructible_v<T>)
    b.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  if constexpr (std::is_base_of_v<Initializable, T>)
    b.asInitializable = [](void* p) -> Initializable* { return static_cast<T*>(p); };
  bindings_.push_back(std::move(b));
  return BindingBuilder<T>(*this, bindings_.size() - 1);
}

}  // namespace ed::di
