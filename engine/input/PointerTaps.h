#pragma once
// Taps as a player makes them, for the script driver and tests: press and release of the
// primary pointer at a node's on-screen centre, or at a point, through the event system. A node
// that is inactive, covered by another raycast target or off the canvas is not tappable.
#include "engine/core/TapService.h"

namespace ed {

class EventSystem;

class PointerTaps : public TapService {
 public:
  explicit PointerTaps(EventSystem& events) : events_(events) {}
  bool tap(Node& node, std::string& why) override;
  // POINT: reference pixels from the canvas's top-left corner, y down (as in a screenshot).
  void tapAt(Vec2 point) override;

 private:
  void press(Vec2 canvasPosition);
  EventSystem& events_;
};

}  // namespace ed
