#pragma once
// The pop-in and pop-out of the puzzle overlays (sliding bars, lights grid, tap sequence, digit
// wheels): shown, the node grows from nothing with a small overshoot while its backdrop image
// darkens to 0.7; closed by a tap on the backdrop, it shrinks away, then deactivates, while the
// backdrop fades out.
namespace ed {
class Component;
}

class PuzzleOverlay {
 public:
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kShowFadeSeconds = 0.5f;
  static constexpr float kBackdropAlpha = 0.7f;
  static constexpr float kCloseSeconds = 0.4f;
  static constexpr float kCloseFadeSeconds = 0.35f;

  // On OWNER's node; the tweens die with OWNER.
  static void show(ed::Component& owner);
  static void close(ed::Component& owner);
};
