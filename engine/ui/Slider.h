#pragma once
// A horizontal (or vertical) slider: pressing or dragging on it sets the value from the pointer's
// place along its rect. Value-changed listeners hear every change of the value, from the player
// or from setValue; setValueWithoutNotify changes it quietly. The fill rect (optional) is sized
// to the value, the handle rect (optional) placed at it.
//
// Template: { "type": "Slider", "value": 0.4, "minValue": 0, "maxValue": 1,
//             "wholeNumbers": false, "direction": "LeftToRight", "interactable": true,
//             "fillRect": "Fill Area/Fill", "handleRect": "Handle Slide Area/Handle" }
// direction: LeftToRight, RightToLeft, BottomToTop, TopToBottom.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace ed {

class Node;

class Slider : public Selectable {
  ED_COMPONENT(Slider)
 public:
  float value() const { return value_; }
  void setValue(float v);               // clamped (and rounded with wholeNumbers); notifies on change
  void setValueWithoutNotify(float v);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void setRange(float minValue, float maxValue);
  float normalizedValue() const;

  int addValueChangedListener(std::function<void(float)> listener) { return changed_.add(std::move(listener)); }
  bool removeValueChangedListener(int id) { return changed_.remove(id); }
  void removeAllValueChangedListeners() { changed_.clear(); }
  size_t valueChangedListenerCount() const { return changed_.size(); }

  uint32_t pointerEvents() const override;
  void onPointerDown(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void awake() override;

  static void describe(ClassBuilder<Slider>& c);

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  void setFromPointer(Vec2 canvasPosition);
  void layoutParts();

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  std::string direction_ = "LeftToRight";
  Ref<Node> fillRect_;
  Ref<Node> handleRect_;
  ListenerList<float> changed_;
};

}  // namespace ed
