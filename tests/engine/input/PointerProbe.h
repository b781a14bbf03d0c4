/*
 * Records pointer events as text, so a test can compare a whole sequence at once. The input system
 * asks pointerEvents what the probe takes, and the handlers pass their event to note, which stores
 * it and appends a line.
 */
#pragma once
// A pointer handler for tests: writes "node:event" for every event it takes into a shared list.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/input/PointerHandler.h"

namespace ed::test {

class PointerProbe : public Component, public PointerHandler {
  ED_COMPONENT(PointerProbe)
 public:
  // May be changed at any time, as it is read anew on each call of pointerEvents.
  uint32_t mask = kAllPointerEvents;
  // A probe starts with a list of its own; assign one list to several probes to see their common
  // order. It must not be null, because note writes to it unchecked.
  std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
  PointerEvent last;

  uint32_t pointerEvents() const override { return mask; }
  void onPointerDown(const PointerEvent& e) override { note("down", e); }
  void onPointerUp(const PointerEvent& e) override { note("up", e); }
  void onPointerClick(const PointerEvent& e) override { note("click", e); }
  void onPointerEnter(const PointerEvent& e) override { note("enter", e); }
  void onPointerExit(const PointerEvent& e) override { note("exit", e); }
  void onBeginDrag(const PointerEvent& e) override { note("begindrag", e); }
  void onDrag(const PointerEvent& e) override { note("drag", e); }
  void onEndDrag(const PointerEvent& e) override { note("enddrag", e); }
  void onSelect(const PointerEvent& e) override { note("select", e); }
  void onDeselect(const PointerEvent& e) override { note("deselect", e); }
  void onUpdateSelected(const PointerEvent& e) override { note("updateselected", e); }

  static void describe(ClassBuilder<PointerProbe>&) {}

 private:
  void note(const char* what, const PointerEvent& e) {
    last = e;
    heard->push_back(node()->name() + ":" + what);
  }
};

}  // namespace ed::test
