#pragma once
// A text typed into a label the way a typing tween of the same length types it, letter for
// letter at the same moments, but with one timer per letter instead of a tween stepped every
// frame: between two letters nothing runs, and the world is told when the next one is due, so
// a window at rest sleeps until then. For labels that go on typing for as long as their panel
// is open, where a tween would keep the window drawing at full rate.
#include <functional>
#include <string>

namespace ed {
class Component;
class Text;
}  // namespace ed

class PacedTyping {
 public:
  // Types TO into LABEL over SECONDS, from what the label shows now (rich text tags take no
  // time), then calls DONE. Stops without calling once OWNER or the label is gone.
  static void start(ed::Component* owner, ed::Text* label, const std::string& to, float seconds, std::function<void()> done);
};
