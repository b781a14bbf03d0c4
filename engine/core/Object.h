#pragma once
// Everything a Ref can point at: nodes and components. Each live object holds a slot in its
// world's object table; the slot's generation changes when the object dies, so old refs read
// as empty instead of dangling.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace ed {

class Object {
 public:
  static constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }

 private:
  friend class ObjectTable;
  uint32_t slot_ = kNoSlot;
  uint32_t generation_ = 0;
};

class ObjectTable {
 public:
  void add(Object* object);
  void remove(Object* object);
  Object* get(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.object : nullptr;
  }
  size_t liveCount() const { return slots_.size() - free_.size(); }
  // Goes up with every object that dies: a pointer resolved from a Ref while it had one value is
  // still good while it has it (the tweens resolve their nodes once, not every frame).
  uint64_t removals() const { return removals_; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  uint64_t removals_ = 0;
};

}  // namespace ed
