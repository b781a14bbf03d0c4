#pragma once
// What the game core asks of the runtime services (game/services), which are built on top of it:
// pop-ups through the panel stack and its waiting overlay, the timer service and sound effects.
// game/services answers in ServicesForCore and connects that through GameConnections when the
// program loads, so the core never names the panel stack, the timers or the audio service.
#include <functional>
#include <string>

namespace ed {
class Component;
class Node;
}  // namespace ed

class CoreToServices {
 public:
  virtual ~CoreToServices() = default;
  // The panel stack's LoadOther: a panel of that path already under the stack is reused, else one
  // is made from the template under PARENT; activated either way.
  virtual ed::Node* openPopup(const std::string& path, ed::Node* parent) = 0;
  // The panel stack's waiting overlay, and through it the game manager's own.
  virtual void closeStackWaiting() = 0;
  // A repeating timer tied to OWNER (first call after START seconds, then every INTERVAL); its id.
  virtual int addRepeatingTimer(ed::Component* owner, float start, float interval,
                                std::function<void(int timerId)> callback) = 0;
  virtual void playSoundEffect(const std::string& sound) = 0;
};
