#pragma once
// The bars of a sliding-bar overlay, whichever way they slide: each tap moves a bar to its next
// stop, back and forth between the first and the last, and the overlay is solved when the first
// btnCount bars stand at their required stops. The owning component keeps the template fields;
// this works on them in place, so one set of rules serves the bars that slide across and the
// bars that slide up and down.
#include <array>
#include <vector>

#include "engine/core/Ref.h"

class baseGuizi;
namespace ed {
class Node;
}

class SlidingBars {
 public:
  enum class Axis { Across, UpDown };

  // One bar: its node ("op/N"), its current stop, whether it is on the way back, its answer.
  struct Bar {
    ed::Ref<ed::Node>* node;
    int* lock;
    bool* up;
    const int* answer;
  };

  struct Stops {
    int btnCount;
    int levelCount;
    std::array<float, 4> positions;  // local x or y of stops 0 … 3
  };

  SlidingBars(baseGuizi& owner, bool& isOpen, Axis axis, std::vector<Bar> bars, Stops stops);

  // Finds the bars "op/1" … under the owner's node, binds each to the owner's handler "Click1"
  // and moves it to its start stop, one by one; a start that already reads as the answer
  // completes at once and leaves the later bars where the template put them.
  void setUp();
  // A tapped bar steps to its next stop; anything else is ignored.
  void step(const ed::Node* go);
  // Slides GO to stop NUMB and completes once solved; an opened overlay no longer moves.
  void moveTo(ed::Node* go, int numb);

 private:
  float stopPosition(int index) const;
  Bar* barOf(const ed::Node* go);
  bool solved() const;

  baseGuizi& owner_;
  bool& isOpen_;
  Axis axis_;
  std::vector<Bar> bars_;
  Stops stops_;
};
