#pragma once
// Weak handle to a node or component: slot + generation in the current world's object table.
// A destroyed object reads as empty; a Ref never dangles.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace ed {

// The object table of the current world (set by World); refs resolve through it.
extern ObjectTable* gLiveObjects;
inline Object* resolveObject(uint32_t slot, uint32_t generation) {
  return gLiveObjects ? gLiveObjects->get(slot, generation) : nullptr;
}

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) {  // NOLINT: implicit on purpose, refs are taken from live pointers everywhere
    if (object) {
      // through Object, so a game class's own member named "slot" cannot hide it
      const Object* o = object;
      slot_ = o->slot();
      generation_ = o->generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : slot_(other.slot()), generation_(other.generation()) {}

  T* get() const {
    if (slot_ == Object::kNoSlot) return nullptr;
    return static_cast<T*>(resolveObject(slot_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { slot_ = Object::kNoSlot, generation_ = 0; }

  bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
  bool operator==(const T* p) const { return get() == p; }

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

 private:
  uint32_t slot_ = Object::kNoSlot;
  uint32_t generation_ = 0;
};

}  // namespace ed
