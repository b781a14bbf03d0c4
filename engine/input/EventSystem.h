#pragma once
// Turns pointer input into pointer events on nodes. The platform feeds raw input (mouse, touch,
// scripted taps) in canvas space; the event system hit-tests raycast targets from the top of the
// drawing order down and delivers each event to the nearest ancestor-or-self handler. Click is
// press and release on the same handler. What is under the pointer it asks of PointerTargets
// (the canvases', from engine/ui). One per world, installed by the platform:
// world.service<ed::EventSystem>().
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/PointerTargets.h"
#include "engine/input/TextInputReceiver.h"

namespace ed {

class Node;
class World;

class EventSystem {
 public:
  // Movement (canvas units) after which a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  EventSystem(World& world, std::unique_ptr<PointerTargets> targets);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // ---- input from the platform; positions in canvas space, screen pixels for the record
  void pointerDown(int pointerId, Vec2 position, Vec2 screenPosition);
  void pointerMove(int pointerId, Vec2 position, Vec2 screenPosition);
  void pointerUp(int pointerId, Vec2 position, Vec2 screenPosition);
  void pointerMove(int pointerId, Vec2 position) { pointerMove(pointerId, position, canvasToScreen(position)); }
  void pointerDown(int pointerId, Vec2 position) { pointerDown(pointerId, position, canvasToScreen(position)); }
  void pointerUp(int pointerId, Vec2 position) { pointerUp(pointerId, position, canvasToScreen(position)); }
  // A pointer that left the window or was cancelled by the system: no click.
  void pointerCancel(int pointerId);
  void textInput(const std::string& utf8);
  void textEditing(const std::string& composition, int cursor);
  void editKey(EditKey key);

  // ---- what game code may ask
  // The topmost raycast target under POSITION (nullptr: nothing there).
  Node* raycast(Vec2 position) const { return targets_->raycast(position); }
  const PointerTargets& targets() const { return *targets_; }
  // True in the frame in which the primary pointer went down (until the end of that frame).
  bool primaryDownThisFrame() const { return primaryDownThisFrame_; }
  bool primaryHeld() const;
  Vec2 pointerPosition() const { return lastPosition_; }            // canvas space
  Vec2 pointerScreenPosition() const { return lastScreenPosition_; }  // window pixels
  // Called at each primary pointer down, before the event reaches any node.
  int addPrimaryDownListener(std::function<void(const PointerEvent&)> listener);
  void removePrimaryDownListener(int id);
  // Called after each completed tap or drag of the primary pointer (the session recorder).
  struct Gesture {
    std::vector<Vec2> path;      // canvas positions: down, moves, up
    std::vector<double> times;   // game time of each position
  };
  int addGestureListener(std::function<void(const Gesture&)> listener);
  void removeGestureListener(int id);

  // Called for each typed text (KEY empty) or editing key, before it reaches the selected node.
  int addTypingListener(std::function<void(const std::string& text, std::optional<EditKey> key)> listener);
  void removeTypingListener(int id);

  Node* selected() const { return selected_.get(); }
  void setSelected(Node* node);  // deselects the previous one; nullptr clears

  // Typed text goes to the selected node's receiver; the platform opens its text input (and
  // the IME) while this is true.
  bool textInputWanted() const;

  // Where the canvas lies in the window, so screen positions can be written for canvas ones.
  void setScreenMapping(Vec2 canvasOriginOnScreen, float pixelsPerUnit);
  Vec2 canvasToScreen(Vec2 position) const;

 private:
  struct PointerState {
    bool down = false;
    bool dragging = false;
    Vec2 position, pressPosition;
    Ref<Node> hit;        // under the pointer now
    Ref<Node> pressedOn;  // the raycast target it went down on
    Ref<Node> downHandler, clickHandler, dragHandler;
    std::vector<Ref<Node>> hovered;  // nodes the pointer is inside of, for enter / exit
    std::vector<Vec2> path;
    std::vector<double> times;
  };

  PointerEvent eventFor(int pointerId, const PointerState& p, Vec2 screenPosition) const;
  void updateHover(int pointerId, PointerState& p, const PointerEvent& e);
  void endFrame();
  void updateSelected();
  void typed(const std::string& text, std::optional<EditKey> key);

  World& world_;
  std::unique_ptr<PointerTargets> targets_;
  std::map<int, PointerState> pointers_;
  Ref<Node> selected_;
  bool primaryDownThisFrame_ = false;
  Vec2 lastPosition_, lastScreenPosition_;
  Vec2 screenOrigin_{640, 360};
  float pixelsPerUnit_ = 1;
  std::map<int, std::function<void(const PointerEvent&)>> downListeners_;
  std::map<int, std::function<void(const Gesture&)>> gestureListeners_;
  std::map<int, std::function<void(const std::string&, std::optional<EditKey>)>> typingListeners_;
  int nextListenerId_ = 1;
  int endFrameHook_ = 0;
  int updateHook_ = 0;
};

}  // namespace ed
