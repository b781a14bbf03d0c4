/*
 * Hands out and takes back the slots through which refs find live objects, reusing freed slots
 * before growing the list.
 */
#include "engine/core/Object.h"

namespace ed {

void ObjectTable::add(Object* object) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = uint32_t(slots_.size());
    slots_.push_back({});
  }
  slots_[slot].object = object;
  object->slot_ = slot;
  object->generation_ = slots_[slot].generation;
}

void ObjectTable::remove(Object* object) {
  uint32_t slot = object->slot_;
  // A second remove changes nothing, because the first one set the object's slot to kNoSlot.
  if (slot >= slots_.size() || slots_[slot].object != object) return;
  slots_[slot].object = nullptr;
  ++slots_[slot].generation;  // every Ref to the old occupant now reads empty
  free_.push_back(slot);
  object->slot_ = Object::kNoSlot;
  ++removals_;
}

}  // namespace ed
