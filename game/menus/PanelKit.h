#pragma once
// What every menu panel does the same way: find its child nodes by path (a missing one is
// logged with the panel's name), pop its "root" in, shrink it away and destroy the panel, play
// the button sound, fill text labels, and ask the system language.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/device/SystemLanguage.h"
#include "game/services/NewEventInterface.h"

namespace ed {
class Component;
class Node;
class Text;
}  // namespace ed

class PanelKit {
 public:
  static constexpr float kPopSeconds = 0.4f;
  static constexpr float kCloseSeconds = 0.4f;
  static constexpr float kMessageCloseSeconds = 0.3f;
  static inline const std::string kButtonSound = "music/btnCommon";

  // The node at PATH under FROM; nullptr with a log line naming OWNER's class when it is missing.
  static ed::Node* child(const ed::Component* owner, ed::Node* from, std::string_view path);
  // The text label on the node at PATH under FROM (logged when the node or its label is missing).
  static ed::Text* text(const ed::Component* owner, ed::Node* from, std::string_view path);
  static void setText(ed::Text* label, const std::string& text);
  static void setText(const ed::Component* owner, ed::Node* from, std::string_view path, const std::string& text);
  static void setActive(ed::Node* node, bool active);
  // The button on NODE takes taps (or ignores them); logged when NODE has no button.
  static void setInteractable(ed::Node* node, bool on);

  // Binds NTYPE on GO to OWNER's HANDLER by name (the handler OWNER registered), or through a
  // callback that stops calling once OWNER is gone. A missing GO binds nothing.
  static void bindByName(ed::Component* owner, ed::Node* go, const std::string& handler,
                         const std::string& nType = "onClick");
  template <class T>
  static void bindTap(T* owner, ed::Node* go, void (T::*handler)(ed::Node*), const std::string& nType = "onClick") {
    if (!go) return;
    ed::Ref<T> self(owner);
    NewEventInterface::AddOnEvent(
        go, [self, handler](ed::Node* tapped) {
          if (T* live = self.get()) (live->*handler)(tapped);
        },
        nType);
  }

  // Scales ROOT from where the template left it to full size over 0.4 s (OutBack).
  static void popIn(ed::Component* owner, ed::Node* root, float seconds = kPopSeconds);
  // Shrinks ROOT to nothing (InBack), then runs AT_END (if any) and destroys OWNER's node. Any
  // motion still running on ROOT (a pop-in) stops first. Without a root the panel goes at once.
  static void closeAndDestroy(ed::Component* owner, ed::Node* root, float seconds = kCloseSeconds,
                              std::function<void()> atEnd = {});

  static void buttonSound();

  // Rewarded videos through the ad flow manager: ON_REWARD runs when a video earned its reward.
  static bool rewardVideoReady();
  static void showRewardVideo(std::function<void()> onReward);
  static void adNotReady();  // the ad flow manager's "not ready" message
  // The store's localized price of PRODUCT_ID; "" while the store is not ready.
  static std::string price(const std::string& productId);

  static ed::SystemLanguage language();
  // Chinese, simplified or traditional.
  static bool isChinese();
};
